// The sound probe: which of SDL's audio drivers have a device, found from the environment and the
// files of a machine laid out under a folder of the test's own.
#include "platform/SondeoSonido.h"

#include <gtest/gtest.h>

#include "CarpetaTemporal.h"

namespace {

using plataforma::DriversSonido;
using plataforma::EntornoSonido;

TEST(SondeoSonido, AMachineWithoutDevicesTriesNoDriver)
{
    CarpetaTemporal maquina;
    maquina.Carpeta("dev/snd");
    maquina.Fichero("dev/snd/controlC0");  // a card's control device, but nothing to play on
    maquina.Fichero("dev/snd/pcmC0D0c");  // a capture device
    maquina.Carpeta("run/user/1000");
    EntornoSonido entorno;
    entorno.raiz = maquina.Base();
    entorno.carpetaUsuario = "/run/user/1000";
    EXPECT_EQ(DriversSonido(entorno), "");
}

TEST(SondeoSonido, EachDeviceNamesItsDriverInSdlOrder)
{
    const struct {
        const char* fichero;  // under the machine's root; none for a server named in the environment
        const char* variable;
        const char* driver;
    } casos[] = {
        {"run/user/1000/pulse/native", nullptr, "pulseaudio"},
        {"run/pulse/native", nullptr, "pulseaudio"},
        {"otra/native", "PULSE_RUNTIME_PATH", "pulseaudio"},
        {nullptr, "PULSE_SERVER", "pulseaudio"},
        {"dev/snd/pcmC1D3p", nullptr, "alsa"},
        {"tmp/sndio/sock0", nullptr, "sndio"},
        {nullptr, "AUDIODEVICE", "sndio"},
        {"run/user/1000/pipewire-0", nullptr, "pipewire"},
        {"run/user/1000/propio", "PIPEWIRE_REMOTE", "pipewire"},
        {"pw/pipewire-0", "PIPEWIRE_RUNTIME_DIR", "pipewire"},
        {"dev/dsp", nullptr, "dsp"},
    };
    for (const auto& c : casos) {
        CarpetaTemporal maquina;
        maquina.Carpeta("run/user/1000");
        if (c.fichero != nullptr) maquina.Fichero(c.fichero);
        EntornoSonido entorno;
        entorno.raiz = maquina.Base();
        entorno.carpetaUsuario = "/run/user/1000";
        const std::string variable = c.variable != nullptr ? c.variable : "";
        if (variable == "PULSE_RUNTIME_PATH") entorno.carpetaPulse = "/otra";
        if (variable == "PULSE_SERVER") entorno.servidorPulse = "tcp:sonido.local";
        if (variable == "AUDIODEVICE") entorno.dispositivoSndio = "snd/0";
        if (variable == "PIPEWIRE_REMOTE") entorno.remotoPipewire = "propio";
        if (variable == "PIPEWIRE_RUNTIME_DIR") entorno.carpetaPipewire = "/pw";
        EXPECT_EQ(DriversSonido(entorno), c.driver) << (c.fichero ? c.fichero : variable);
    }

    CarpetaTemporal maquina;
    maquina.Fichero("dev/dsp");
    maquina.Fichero("dev/snd/pcmC0D0p");
    maquina.Fichero("run/user/1000/pulse/native");
    EntornoSonido entorno;
    entorno.raiz = maquina.Base();
    entorno.carpetaUsuario = "/run/user/1000";
    EXPECT_EQ(DriversSonido(entorno), "pulseaudio,alsa,dsp");
}

// The user's own choice is taken whole, even with no device at all (SDL's dummy or disk output).
TEST(SondeoSonido, TheUsersDriverReplacesTheList)
{
    CarpetaTemporal maquina;
    maquina.Fichero("dev/snd/pcmC0D0p");
    EntornoSonido entorno;
    entorno.raiz = maquina.Base();
    entorno.driverPedido = "dummy";
    EXPECT_EQ(DriversSonido(entorno), "dummy");
}

}  // namespace
