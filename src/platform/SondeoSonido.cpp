#include "platform/SondeoSonido.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace plataforma {

namespace {

namespace fs = std::filesystem;

std::string Variable(const char* nombre)
{
    const char* valor = std::getenv(nombre);
    return valor != nullptr ? valor : "";
}

// An absolute path of the machine, under the probe's root folder.
fs::path BajoRaiz(const EntornoSonido& entorno, const std::string& absoluta)
{
    return fs::path(entorno.raiz) / fs::path(absoluta).relative_path();
}

bool Existe(const fs::path& ruta)
{
    std::error_code error;
    return fs::exists(ruta, error);
}

// Some entry of the folder whose name starts with the prefix and ends with the suffix.
bool HayEntrada(const fs::path& carpeta, const std::string& prefijo, const std::string& sufijo)
{
    std::error_code error;
    fs::directory_iterator it(carpeta, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.size() >= prefijo.size() + sufijo.size() && nombre.compare(0, prefijo.size(), prefijo) == 0 &&
            nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0)
            return true;
    }
    return false;
}

bool HayPulse(const EntornoSonido& e)
{
    if (!e.servidorPulse.empty()) return true;
    if (!e.carpetaPulse.empty() && Existe(BajoRaiz(e, e.carpetaPulse) / "native")) return true;
    if (!e.carpetaUsuario.empty() && Existe(BajoRaiz(e, e.carpetaUsuario) / "pulse" / "native")) return true;
    return Existe(BajoRaiz(e, "/run/pulse/native"));
}

// A playback device of a sound card: /dev/snd/pcmC<card>D<device>p.
bool HayAlsa(const EntornoSonido& e) { return HayEntrada(BajoRaiz(e, "/dev/snd"), "pcmC", "p"); }

bool HaySndio(const EntornoSonido& e)
{
    return !e.dispositivoSndio.empty() || HayEntrada(BajoRaiz(e, "/tmp/sndio"), "sock", "");
}

bool HayPipewire(const EntornoSonido& e)
{
    const std::string remoto = e.remotoPipewire.empty() ? "pipewire-0" : e.remotoPipewire;
    if (remoto.front() == '/') return Existe(BajoRaiz(e, remoto));
    const std::string& carpeta = !e.carpetaPipewire.empty() ? e.carpetaPipewire : e.carpetaUsuario;
    return !carpeta.empty() && Existe(BajoRaiz(e, carpeta) / remoto);
}

bool HayDsp(const EntornoSonido& e) { return Existe(BajoRaiz(e, "/dev/dsp")); }

}  // namespace

EntornoSonido EntornoSonidoProceso()
{
    EntornoSonido e;
    e.driverPedido = Variable("SDL_AUDIODRIVER");
    e.servidorPulse = Variable("PULSE_SERVER");
    e.carpetaPulse = Variable("PULSE_RUNTIME_PATH");
    e.carpetaUsuario = Variable("XDG_RUNTIME_DIR");
    e.carpetaPipewire = Variable("PIPEWIRE_RUNTIME_DIR");
    e.remotoPipewire = Variable("PIPEWIRE_REMOTE");
    e.dispositivoSndio = Variable("AUDIODEVICE");
    return e;
}

std::string DriversSonido(const EntornoSonido& entorno)
{
    if (!entorno.driverPedido.empty()) return entorno.driverPedido;
    const struct {
        const char* nombre;
        bool (*hay)(const EntornoSonido&);
    } drivers[] = {
        {"pulseaudio", HayPulse}, {"alsa", HayAlsa}, {"sndio", HaySndio}, {"pipewire", HayPipewire}, {"dsp", HayDsp}};
    std::string lista;
    for (const auto& d : drivers) {
        if (!d.hay(entorno)) continue;
        if (!lista.empty()) lista += ',';
        lista += d.nombre;
    }
    return lista;
}

}  // namespace plataforma
