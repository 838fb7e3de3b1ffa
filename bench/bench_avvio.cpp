// Starts a program as a pupil would, in a new process on the X display in
// DISPLAY, and reports the median time until its window is mapped and its
// peak memory (VmHWM). Usage: bench_avvio PROGRAM [RUNS]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long piccoKb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string riga;
    while (std::getline(f, riga))
        if (riga.rfind("VmHWM:", 0) == 0) return std::strtol(riga.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS]\n", argv[0]);
        return 2;
    }
    const int volte = argc > 2 ? std::atoi(argv[2]) : 11;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, s->root, XCB_CW_EVENT_MASK, &maschera);
    xcb_flush(c);

    std::vector<double> tempi;
    long picco = 0;
    for (int i = 0; i < volte; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(argv[1], argv[1], static_cast<char*>(nullptr));
            _exit(127);
        }
        double ms = -1;
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const bool mappata = (e->response_type & ~0x80) == XCB_MAP_NOTIFY;
            std::free(e);
            if (mappata) {
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(700));  // first paint done
        picco = std::max(picco, piccoKb(pid));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        // drain the unmap events of the ended program
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) std::free(e);
        tempi.push_back(ms);
    }
    std::sort(tempi.begin(), tempi.end());
    std::printf("%s: window shown after %.1f ms (median of %d; min %.1f, max %.1f), peak memory %.1f MB\n",
                argv[1], tempi[tempi.size() / 2], volte, tempi.front(), tempi.back(), picco / 1024.0);
    xcb_disconnect(c);
    return 0;
}
