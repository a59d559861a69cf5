// Runs a program once and prints, on one line, its wall time in
// microseconds, its peak resident memory in kibibytes and its exit status:
//   medidor PROGRAM [ARGUMENTS...]
// The program's own output goes to /dev/null.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("uso: medidor PROGRAMA [ARGUMENTOS...]\n", stderr);
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t filho = fork();
    if (filho < 0) {
        std::perror("fork");
        return 2;
    }
    if (filho == 0) {
        const int nulo = open("/dev/null", O_WRONLY);
        if (nulo >= 0) {
            dup2(nulo, STDOUT_FILENO);
            dup2(nulo, STDERR_FILENO);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    while (wait4(filho, &estado, 0, &uso) < 0) {
        if (errno != EINTR) {
            std::perror("wait4");
            return 2;
        }
    }
    const auto fim = std::chrono::steady_clock::now();
    const long long us =
        std::chrono::duration_cast<std::chrono::microseconds>(fim - inicio).count();
    const int saida = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    std::printf("%lld %ld %d\n", us, uso.ru_maxrss, saida);
    return 0;
}
