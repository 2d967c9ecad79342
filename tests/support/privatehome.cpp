// Linked into every test program: before main, so before any application object or setting is
// read, HOME and the XDG folders point into a fresh temporary folder of the program's own,
// removed when it ends. Whoever starts the test (CTest or a person), nothing it does reaches the
// real home, and nothing a run left behind changes the next. The programs a test starts inherit
// the folder; a test program started by a test keeps it too.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <sys/stat.h>

namespace {

constexpr const char *Marker = "CHANYINGFANG_TEST_HOME";

class PrivateHome {
public:
    PrivateHome() {
        const char *inherited = std::getenv(Marker);
        const char *home = std::getenv("HOME");
        if (inherited && home && std::strcmp(inherited, home) == 0)
            return;
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "chanyingfang-test-home-XXXXXX")
                .string();
        if (error || !::mkdtemp(pattern.data()))
            fail("cannot make a temporary home", pattern);
        folder = pattern;
        const std::pair<const char *, const char *> places[] = {
            {"HOME", ""},
            {"XDG_CONFIG_HOME", "/.config"},
            {"XDG_DATA_HOME", "/.local/share"},
            {"XDG_STATE_HOME", "/.local/state"},
            {"XDG_CACHE_HOME", "/.cache"},
            {"XDG_RUNTIME_DIR", "/runtime"},
        };
        for (const auto &[name, under] : places) {
            // A session's runtime folder holds its display's and its bus's sockets: a test run on
            // a Wayland compositor of its own must reach it.
            if (std::strcmp(name, "XDG_RUNTIME_DIR") == 0 && std::getenv(name))
                continue;
            const std::string path = pattern + under;
            std::filesystem::create_directories(path, error);
            if (error || ::setenv(name, path.c_str(), 1) != 0)
                fail("cannot set up", path);
        }
        // As the desktop keeps it: only its owner may enter.
        ::chmod((pattern + "/runtime").c_str(), 0700);
        ::setenv(Marker, pattern.c_str(), 1);
    }
    ~PrivateHome() {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
    PrivateHome(const PrivateHome &) = delete;
    PrivateHome &operator=(const PrivateHome &) = delete;

private:
    [[noreturn]] static void fail(const char *what, const std::string &path) {
        std::fprintf(stderr, "test home: %s: %s: %s\n", what, path.c_str(), std::strerror(errno));
        std::exit(1);
    }

    std::filesystem::path folder;
};

const PrivateHome privateHome;

} // namespace
