#include "Juego/Bichos/PartesPostura.h"

#include <memory>
#include <new>

#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Navegacion/DatosAproximacion.h"

namespace {

EstadoLogico* EstadoDe(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstadoLogico() : nullptr; }

}  // namespace

// ---- Their save records ----------------------------------------------------------------------------

void* CreaPartePostura(ParteGrabada tipo, Bicho* bicho)
{
    switch (tipo) {
    case PARTE_APROXIMACION: return new (std::nothrow) DatosAproximacion;
    case PARTE_ESTADO_LOGICO: {
        EstadoLogico* estado = new (std::nothrow) EstadoLogico;
        if (estado != nullptr) estado->SetBicho(bicho);
        return estado;
    }
    case PARTE_APUNTADOR: return new (std::nothrow) AnimacionApuntado;
    default: return nullptr;
    }
}

int32_t GrabaPartePostura(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte, Bicho* bicho)
{
    if (parte == nullptr) return 1;
    switch (tipo) {
    case PARTE_APROXIMACION: return static_cast<DatosAproximacion*>(parte)->GrabaCarga(direccion, flujo);
    case PARTE_ESTADO_LOGICO: return static_cast<EstadoLogico*>(parte)->GrabaCarga(direccion, flujo, bicho);
    case PARTE_APUNTADOR: return static_cast<AnimacionApuntado*>(parte)->GrabaCarga(direccion, flujo, bicho);
    default: return 1;
    }
}

// ---- The parts of a bicho ------------------------------------------------------------------------

DatosAproximacion* ServiciosNavegacionBicho::LeeDatosAproximacion(const NodoDatos* nodo)
{
    std::unique_ptr<DatosAproximacion> datos(new (std::nothrow) DatosAproximacion);
    if (datos == nullptr || datos->Lee(nodo) != 0) return nullptr;
    return datos.release();
}

bool ServiciosNavegacionBicho::IsDatosAproximacionInicializados(const DatosAproximacion* datos)
{
    return datos != nullptr && datos->IsConfigurado();
}

void ServiciosNavegacionBicho::DestruyeDatosAproximacion(DatosAproximacion* datos) { delete datos; }

EstadoLogico* ServiciosNavegacionBicho::CreaEstadoLogico(const NodoDatos* nodo, Bicho* bicho)
{
    std::unique_ptr<EstadoLogico> estado(new (std::nothrow) EstadoLogico);
    if (estado == nullptr || estado->Inicializa() != 0) return nullptr;
    estado->SetBicho(bicho);
    int32_t inicial = EL_NORMAL;
    if (EstadoLogico::Lee(nodo, inicial, false) != 0) return nullptr;
    estado->SetEstado(inicial, nullptr);
    return estado.release();
}

void ServiciosNavegacionBicho::DestruyeEstadoLogico(EstadoLogico* estado)
{
    if (estado != nullptr) estado->Libera();
    delete estado;
}

AnimacionApuntado* ServiciosNavegacionBicho::CreaApuntador() { return new (std::nothrow) AnimacionApuntado; }

int32_t ServiciosNavegacionBicho::IniciaApuntador(AnimacionApuntado* apuntador, Bicho* bicho, const Vector3D& punto,
                                                  int32_t animacion, bool mantener)
{
    if (apuntador == nullptr) return 1;
    return apuntador->Inicia(bicho, punto.x, punto.y, punto.z, animacion, mantener ? 1 : 0);
}

bool ServiciosNavegacionBicho::PasoApuntador(AnimacionApuntado* apuntador)
{
    return apuntador != nullptr && apuntador->Actualiza();
}

void ServiciosNavegacionBicho::ReaplicaApuntador(AnimacionApuntado* apuntador)
{
    if (apuntador != nullptr) apuntador->ReaplicaPose();
}

void ServiciosNavegacionBicho::SetObjetivoApuntador(AnimacionApuntado* apuntador, const Vector3D& punto)
{
    if (apuntador != nullptr) apuntador->SetObjetivo(punto);
}

void ServiciosNavegacionBicho::DestruyeApuntador(AnimacionApuntado* apuntador)
{
    if (apuntador != nullptr) apuntador->Termina();
    delete apuntador;
}

// ---- Approach data by name ---------------------------------------------------------------------------

DatosAproximacion* ServiciosColocacion::LeeDatosAproximacionNombrados(const char* nombre)
{
    std::unique_ptr<DatosAproximacion> datos(new (std::nothrow) DatosAproximacion);
    if (datos == nullptr || datos->SetTipo(nombre) != 0 || !datos->IsConfigurado()) return nullptr;
    return datos.release();
}

// ---- The health part ---------------------------------------------------------------------------------

int32_t ServiciosMuerte::GetAnimacionHerido(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetAnimacionHerido() : -1;
}

int32_t ServiciosMuerte::GetAnimacionMorir(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetAnimacionMuerte() : -1;
}

int32_t ServiciosMuerte::GetAnimacionQuieta(Bicho*, int32_t animacion)
{
    return EstadoLogico::GetAnimacionMuertoQuieto(animacion);
}

bool ServiciosMuerte::IsTumbadoOAgachado(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr && (e->GetEstado() == EL_TUMBADO || e->GetEstado() == EL_AGACHADO);
}

// ---- The watcher ------------------------------------------------------------------------------------

int32_t ServiciosVigilador::GetEstadoLogico(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

// ---- The shooter -------------------------------------------------------------------------------------

bool ServiciosDisparador::TieneEstadoLogico(Bicho* bicho) { return EstadoDe(bicho) != nullptr; }

AnimacionesArma ServiciosDisparador::GetAnimacionesArma(Bicho* bicho)
{
    AnimacionesArma a;
    const EstadoLogico* e = EstadoDe(bicho);
    if (e == nullptr) return a;
    a.desenfundar = e->GetAnimDesenfundar();
    a.apuntar = e->GetAnimDisparar();
    a.enfundar = e->GetAnimEnfundar();
    a.desenfundarArma = e->GetAnimDesenfundarVentana();
    a.apuntarArma = e->GetAnimDispararVentana();
    a.enfundarArma = e->GetAnimEnfundarVentana();
    return a;
}

bool ServiciosDisparador::TienePosturaPropia(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e == nullptr || e->IsPosturaPropia();
}

float ServiciosDisparador::GetAlturaEstado(Bicho* bicho) { return EstadoLogico::GetAlturaEntidad(EstadoDe(bicho)); }

bool ServiciosDisparador::IsEnVentana(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr && e->IsEnVentana();
}

void ServiciosDisparador::SetTipoArmaEstado(Bicho* bicho, int32_t tipo)
{
    if (EstadoLogico* e = EstadoDe(bicho)) e->SetTipoArma(tipo);
}

// ---- Named positions -----------------------------------------------------------------------------------

int32_t LeeEstadoLogicoPosicion(const NodoDatos* nodo, int32_t& indice, const char*)
{
    return EstadoLogico::Lee(nodo, indice, false);
}
