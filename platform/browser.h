#pragma once
// Opening an address in the system browser.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

using QueryValues = std::vector<std::pair<std::string, std::string>>;

// Form encoding of one value (spaces as '+', reserved bytes as %XX).
std::string formEncode(const std::string& s);
// base + '?' + k=v&k=v, each part form-encoded (or '&' when base has a query).
std::string buildAddress(const std::string& base, const QueryValues& values);

class Browser {
  public:
    virtual ~Browser() = default;
    // method "GET" or "POST": a POST is opened as its GET address, since the
    // system browser takes only an address.
    void open(const std::string& address);
    void open(const std::string& base, const std::string& method, const QueryValues& values);
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    // Hands the address to the system browser: only http:// and https:// addresses are
    // opened, anything else is logged and refused.
    virtual void launch(const std::string& address);
    // Starts argv[0] (found on PATH) with these arguments; by default spawnDetached().
    virtual bool spawn(const std::vector<std::string>& argv);

  private:
    std::vector<std::string> opened_;
};

// Starts argv[0] (found on PATH) with argv as its arguments, without a shell and without
// waiting; the child is reaped in the background so none is left as a zombie. Returns
// the child's process id, or -1 with the reason logged.
int spawnDetached(const std::vector<std::string>& argv);

// A browser that only records (headless runs and tests).
class RecordingBrowser : public Browser {
  protected:
    void launch(const std::string&) override {}
};

} // namespace plat
