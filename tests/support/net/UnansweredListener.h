#pragma once

#include <string>
#include <vector>

namespace lobwick::test {

// A port on 127.0.0.1 whose connections never come up: it listens with a full queue and never
// accepts, so the kernel drops every further connection attempt and a client waits for its
// connect time-out.
class UnansweredListener {
  public:
    UnansweredListener();
    ~UnansweredListener();
    UnansweredListener(const UnansweredListener&) = delete;
    UnansweredListener& operator=(const UnansweredListener&) = delete;

    // "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path) const;

  private:
    int _listener = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

}  // namespace lobwick::test
