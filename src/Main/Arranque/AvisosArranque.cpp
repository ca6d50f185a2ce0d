#include "Main/Arranque/AvisosArranque.h"

#include <cstdio>
#include <utility>

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Arranque/Avisos.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Main/Input/CabeceraGrabacion.h"
#include "Main/Input/ReproductorInputLector.h"
#include "base/CompararTextos.h"
#include "data/Fichero.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* kPrograma = "Brandolar 2";
constexpr size_t kMaximoRuta = 259;

// The mission whose start is watched; empty when none.
std::string s_misionVigilada;

}  // namespace

std::string TextoInicio(const DatosInicio& d)
{
    std::string texto = std::string(kPrograma) + ": " + (d.headless ? "headless" : "in a window");
    texto += ", data in " + d.carpetaDatos + ", ";
    if (!d.partida.empty())
        texto += "the saved game " + d.partida;
    else if (!d.recorrido.empty() && !d.mision.empty())
        texto += "the mission " + d.mision + " with the recording " + d.recorrido;
    else if (!d.recorrido.empty())
        texto += "the recording " + d.recorrido;
    else if (!d.mision.empty())
        texto += "the mission " + d.mision;
    else
        texto += "the front end";
    texto += d.headless ? "; end it with Ctrl+C or SIGTERM" : "; close the window to end it";
    return texto;
}

void AnunciaInicio(const DatosInicio& datos)
{
    std::printf("%s\n", TextoInicio(datos).c_str());
    std::fflush(stdout);
}

std::string TextoOtraInstancia() { return std::string(kPrograma) + ": another copy is already running; this one ends"; }

std::string TextoArranqueFallido()
{
    return std::string(kPrograma) + ": start-up failed (the reason is above); the program ends";
}

void AnunciaArranqueFallido()
{
    plataforma::SalidaDepuracion((TextoArranqueFallido() + "\n").c_str());
    PonCodigoSalida(kSalidaArranqueFallido);
}

void AnunciaOtraInstancia()
{
    plataforma::SalidaDepuracion((TextoOtraInstancia() + "\n").c_str());
    PonCodigoSalida(kSalidaOtraInstancia);
}

std::string MotivoWarpFallido(const std::string& mision)
{
    const std::string inicio = "the mission \"" + mision + "\" named by -Warp cannot be started: ";
    const std::string fichero = "DATA\\MISIONES\\" + mision + "\\" + mision + ".MIS";
    if (mision.empty() || !IsNombreDatosSeguro(mision.c_str()) || fichero.size() > kMaximoRuta)
        return inicio + "the name is refused";
    if (g_SistemaFicheros == nullptr || g_SistemaFicheros->GetTamano(fichero.c_str()) < 0)
        return inicio + "there is no mission file " + fichero;
    return inicio + "its mission file " + fichero + " could not be loaded";
}

std::string MotivoRecorridoWarp(const std::string& recorrido, const std::string& mision)
{
    const std::string inicio = "the recording \"" + recorrido + "\" named by -Rolling ";
    std::string ruta;
    Fichero* fichero = nullptr;
    if (g_SistemaFicheros != nullptr && RutaEnSalida(recorrido.c_str(), ruta))
        fichero = g_SistemaFicheros->Abre(ruta.c_str(), MODO_LECTURA);
    if (fichero == nullptr) return inicio + "cannot be read from the folder OUTPUT";
    LectorLineas lector(fichero);
    CabeceraGrabacion cabecera;
    cabecera.Lee(lector);
    CierraFlujo(fichero);
    if (cabecera.carpetaMision[0] == '\0' || cabecera.ficheroMision[0] == '\0') return inicio + "names no mission";
    if (IgualesSinMayusculas(cabecera.carpetaMision, mision.c_str()) &&
        IgualesSinMayusculas(cabecera.ficheroMision, mision.c_str()))
        return {};
    return inicio + "was made on the mission " + cabecera.carpetaMision + "\\" + cabecera.ficheroMision +
           ", not on the mission \"" + mision + "\" named by -Warp";
}

std::string MotivoWarpSinMision() { return "the option -Warp takes one mission name of at most 255 characters"; }

void AvisaWarpFallido(const std::string& motivo)
{
    plataforma::SalidaDepuracion((std::string(kPrograma) + ": " + motivo + "; the program ends\n").c_str());
    if (!plataforma::IsHeadless() && plataforma::ExisteVentana()) {
        std::string texto = motivo + ".";
        if (!texto.empty() && texto[0] >= 'a' && texto[0] <= 'z') texto[0] = static_cast<char>(texto[0] - 'a' + 'A');
        MuestraAvisoError(texto.c_str(), kPrograma);
    }
    PonCodigoSalida(kSalidaWarpFallido);
    PedirSalida();
}

void VigilaWarp(const std::string& mision) { s_misionVigilada = mision; }

void ActualizaVigilanciaWarp()
{
    if (s_misionVigilada.empty()) return;
    if (g_GestorAplicacion == nullptr) {
        s_misionVigilada.clear();
        return;
    }
    if (g_GestorAplicacion->HayComandoPendiente()) return;
    const std::string mision = std::move(s_misionVigilada);
    s_misionVigilada.clear();
    if (g_GestorAplicacion->GetMision() == nullptr) AvisaWarpFallido(MotivoWarpFallido(mision));
}
