#include "Main/Arranque/ArranqueDatos.h"

#include <new>
#include <string>

#include "Main/Arranque/FuenteCarpetasInstalacion.h"
#include "Main/Arranque/Instalacion.h"
#include "Main/Arranque/MensajeEstado.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "data/ConfigFuentes.h"
#include "data/Configuracion.h"
#include "data/FicheroVariables.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* kPrimerPack = "DATA.PCK";
constexpr const char* kRutaVariables = "DATA\\VAR.DAT";

// Where the file system looks for the removable pack; lives as long as the file system.
FuenteCarpetasInstalacion s_carpetas;

// Deletes one of the program's published objects and takes it back.
template <class T>
void Borra(T* objeto)
{
    delete objeto;
    ServiciosGlobales::Publica<T>(nullptr);
}

const char* Carpeta(const char* carpeta) { return carpeta != nullptr ? carpeta : ""; }

// Whether the file opens on disk; only its presence matters, so it is closed at once.
bool ExisteEnDisco(const std::string& ruta)
{
    Fichero* prueba = g_SistemaFicheros->AbreDirecto(ruta.c_str(), 0);
    if (prueba == nullptr) return false;
    g_SistemaFicheros->CierraFichero(prueba);
    return true;
}

// The second pack joins the file system as removable, and the typed variables follow it.
int32_t MontaSegundoPack(const std::string& ruta)
{
    g_SistemaFicheros->Monta(ruta.c_str(), true);
    return CreaVariables(kRutaVariables);
}

// Asks for the missing second pack; true when the player wants another look.
bool PideSegundoPack()
{
    const char* texto = g_TablaTextos->GetTextoNombre("ICD1");
    const char* titulo = g_TablaTextos->GetTextoNombre("ICD2");
    return plataforma::MuestraMensaje(texto, titulo, plataforma::MB_RETRYCANCEL | plataforma::MB_ICONERROR) ==
           plataforma::IDRETRY;
}

int32_t BuscaSegundoPack(const Instalacion* instalacion)
{
    const std::string enInstalacion =
        std::string(Carpeta(instalacion->GetDirIns())) + SistemaFicheros::NOMBRE_SEGUNDO_PACK;
    if (ExisteEnDisco(enInstalacion)) return MontaSegundoPack(enInstalacion);
    // The disc folder is looked at until the file is there or the player gives up. Headless the
    // box answers Cancel at once, so a missing pack ends start-up instead of waiting.
    const std::string enDisco = std::string(Carpeta(instalacion->GetDirCd())) + SistemaFicheros::NOMBRE_SEGUNDO_PACK;
    for (;;) {
        if (ExisteEnDisco(enDisco)) return MontaSegundoPack(enDisco);
        if (!PideSegundoPack()) return 1;
    }
}

}  // namespace

void CreaGestorFicherosDatos()
{
    ServiciosGlobales::Publica<GestorFicherosDatos>(new (std::nothrow) GestorFicherosDatos);
    if (g_GestorFicherosDatos != nullptr) g_GestorFicherosDatos->Inicializa();
}

int32_t CreaSistemaFicheros(int32_t estado, const Instalacion* instalacion)
{
    ServiciosGlobales::Publica<SistemaFicheros>(new (std::nothrow) SistemaFicheros);
    if (g_SistemaFicheros == nullptr) return 1;
    s_carpetas.PonInstalacion(instalacion);
    g_SistemaFicheros->PonFuenteCarpetas(&s_carpetas);
    // Its own result becomes the status, but an earlier failure (of the platform) still counts.
    const int32_t resultado = g_SistemaFicheros->Inicializa(instalacion != nullptr ? instalacion->GetDirIns() : "");
    return estado != 0 ? estado : resultado;
}

int32_t CargaDatosIniciales(int32_t estado, const Instalacion* instalacion)
{
    if (estado != 0) return estado;
    if (g_SistemaFicheros == nullptr || instalacion == nullptr) return 1;
    const std::string primerPack = std::string(Carpeta(instalacion->GetDirIns())) + kPrimerPack;
    g_SistemaFicheros->Monta(primerPack.c_str(), false);

    ServiciosGlobales::Publica<TablaTextos>(new (std::nothrow) TablaTextos);
    if (g_TablaTextos == nullptr || g_TablaTextos->Carga(TablaTextos::RUTA_GLOBAL) != 0) return 1;
    return BuscaSegundoPack(instalacion);
}

// The difficulty the data files choose their alternatives by is not an option: it comes from the
// player profiles, which give it to the data layer when they join the program.
int32_t CreaConfiguracion(int32_t estado)
{
    ServiciosGlobales::Publica<Configuracion>(new (std::nothrow) Configuracion);
    if (g_Configuracion == nullptr)
        estado = 1;
    else if (estado == 0 && g_Configuracion->Inicializa() != 0)
        estado = 1;

    ServiciosGlobales::Publica<ConfigFuentes>(new (std::nothrow) ConfigFuentes);
    if (g_ConfigFuentes == nullptr)
        estado = 1;
    else if (estado == 0 && g_ConfigFuentes->Carga() != 0)
        estado = 1;
    return estado;
}

bool IsModoEspecialConfiguracion() { return g_Configuracion != nullptr && g_Configuracion->especial; }

int32_t CreaParametrosGlobales(int32_t estado)
{
    ServiciosGlobales::Publica<ParGlobal>(new (std::nothrow) ParGlobal);
    if (g_ParGlobal == nullptr) return 1;
    if (estado == 0) estado = g_ParGlobal->Inicializa();
    // The load screen that follows the parameters joins here with the missions subsystem.
    return estado;
}

void GrabaConfiguracionCambiada()
{
    if (g_Configuracion != nullptr && g_Configuracion->IsInicializada() && g_Configuracion->IsCambiada())
        g_Configuracion->Graba();
}

void LiberaTablaTextos()
{
    if (g_TablaTextos != nullptr) g_TablaTextos->Libera();
    Borra(g_TablaTextos);
}

void LiberaParametrosGlobales()
{
    if (g_ParGlobal != nullptr && g_ParGlobal->IsCargado()) g_ParGlobal->Libera();
    Borra(g_ParGlobal);
}

void LiberacionesFinalesDatos()
{
    // Releasing the options writes them once more when they are still marked changed.
    if (g_Configuracion != nullptr) g_Configuracion->Libera();
    Borra(g_Configuracion);
    if (g_ConfigFuentes != nullptr) g_ConfigFuentes->Libera();
    Borra(g_ConfigFuentes);
    LiberaVariables();
    if (g_SistemaFicheros != nullptr) g_SistemaFicheros->Libera();
    Borra(g_SistemaFicheros);
    s_carpetas.PonInstalacion(nullptr);
}

void TerminaGestorFicherosDatos()
{
    if (g_GestorFicherosDatos != nullptr) g_GestorFicherosDatos->Termina();
    Borra(g_GestorFicherosDatos);
}
