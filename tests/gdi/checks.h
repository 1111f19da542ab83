#pragma once
#include <sstream>
#include <string>

// A minimal check recorder: a failed check prints where and why, and the
// run goes on so one report shows every fault.
class TChecks {
public:
    void Expect(bool ok, const char* condition, const std::string& detail, const char* file, int line);
    int Failures() const { return failures_; }

private:
    int failures_ = 0;
};

#define CHECK(checks, condition, detail) (checks).Expect((condition), #condition, (detail), __FILE__, __LINE__)

// Joins its arguments as a stream would print them: Describe("at ", 1024, "x", 768).
template <typename... Parts>
std::string Describe(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}
