#include "platform/Cerrojo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Plataforma.h"
#include "platform/Senales.h"

namespace plataforma {

namespace {

int g_descriptor = -1;
pid_t g_titular = 0;  // the process that took the lock; a forked child only inherits the descriptor

// The name becomes one file name: anything but letters, digits, '-', '_' and '.' is replaced,
// so that a name can never point outside the runtime folder.
std::string NombreSeguro(const char* nombre)
{
    std::string limpio;
    for (const char* p = nombre; p != nullptr && *p != '\0' && limpio.size() < 64; ++p) {
        const char c = *p;
        const bool vale = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || (c == '.' && !limpio.empty());
        limpio += vale ? c : '_';
    }
    return limpio.empty() ? std::string("brandolar2") : limpio;
}

int AbreCerrojo(const char* nombre)
{
    const std::string ruta = RutaCerrojo(nombre);
    // No following links: in a shared /tmp someone else could have planted one.
    return open(ruta.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

}  // namespace

std::string RutaCerrojo(const char* nombre)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        std::string carpeta = runtime;
        if (carpeta.back() != '/') carpeta += '/';
        return carpeta + NombreSeguro(nombre) + ".lock";
    }
    return "/tmp/" + NombreSeguro(nombre) + "-" + std::to_string(static_cast<unsigned>(getuid())) + ".lock";
}

bool CreaCerrojoInstancia(const char* nombre)
{
    LiberaCerrojoInstancia();
    const int fd = AbreCerrojo(nombre);
    if (fd < 0) {
        // Without a lock file we cannot tell; running is better than refusing to start.
        SalidaDepuracion(
            ("instance lock: cannot open " + RutaCerrojo(nombre) + ": " + std::strerror(errno) + "\n").c_str());
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool ocupado = errno == EWOULDBLOCK;
        close(fd);
        if (!ocupado) SalidaDepuracion("instance lock: flock failed; running without it\n");
        return ocupado;
    }
    InstalaSenalActivacion();
    const std::string pid = std::to_string(static_cast<long>(getpid())) + "\n";
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        SalidaDepuracion("instance lock: cannot write the process id\n");
    g_descriptor = fd;
    g_titular = getpid();
    return false;
}

void LiberaCerrojoInstancia()
{
    if (g_descriptor < 0) return;
    // The file stays: removing it would race with a new instance that opened it already.
    // A forked child shares the parent's lock; unlocking there would free the parent's.
    if (getpid() == g_titular) flock(g_descriptor, LOCK_UN);
    close(g_descriptor);
    g_descriptor = -1;
}

void ActivaOtraInstancia(const char* nombre)
{
    const int fd = open(RutaCerrojo(nombre).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    char texto[32] = {};
    const ssize_t leidos = pread(fd, texto, sizeof texto - 1, 0);
    // Signal only a live holder: when we can take the lock ourselves, nobody holds it and the
    // process id in the file is stale (it may belong to an unrelated process by now).
    const bool hayTitular = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!hayTitular) flock(fd, LOCK_UN);
    close(fd);
    if (!hayTitular || leidos <= 0) return;
    char* fin = nullptr;
    const long pid = std::strtol(texto, &fin, 10);
    if (fin == texto || pid <= 1 || pid == static_cast<long>(getpid())) return;
    kill(static_cast<pid_t>(pid), SIGUSR1);
}

}  // namespace plataforma
