#include "Juego/Motores/CarasPosturas.h"

#include <cstring>
#include <memory>
#include <new>

#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Navegacion/DatosAproximacion.h"

namespace {

bool IsPosturas(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_POSTURAS) == 0; }

EstadoLogico* EstadoDe(const Bicho* bicho) { return bicho != nullptr ? bicho->GetEstadoLogico() : nullptr; }

}  // namespace

// ---- The parts of a bicho ------------------------------------------------------------------------

bool ServiciosNavegacionBichoJuego::IsParteLlena(const char* dueno) const { return IsPosturas(dueno); }

DatosAproximacion* ServiciosNavegacionBichoJuego::LeeDatosAproximacion(const NodoDatos* nodo)
{
    std::unique_ptr<DatosAproximacion> datos(new (std::nothrow) DatosAproximacion);
    if (datos == nullptr || datos->Lee(nodo) != 0) return nullptr;
    return datos.release();
}

bool ServiciosNavegacionBichoJuego::IsDatosAproximacionInicializados(const DatosAproximacion* datos)
{
    return datos != nullptr && datos->IsConfigurado();
}

void ServiciosNavegacionBichoJuego::DestruyeDatosAproximacion(DatosAproximacion* datos) { delete datos; }

EstadoLogico* ServiciosNavegacionBichoJuego::CreaEstadoLogico(const NodoDatos* nodo, Bicho* bicho)
{
    std::unique_ptr<EstadoLogico> estado(new (std::nothrow) EstadoLogico);
    if (estado == nullptr || estado->Inicializa() != 0) return nullptr;
    estado->SetBicho(bicho);
    int32_t inicial = EL_NORMAL;
    if (EstadoLogico::Lee(nodo, inicial, false) != 0) return nullptr;
    estado->SetEstado(inicial, nullptr);
    return estado.release();
}

void ServiciosNavegacionBichoJuego::DestruyeEstadoLogico(EstadoLogico* estado)
{
    if (estado != nullptr) estado->Libera();
    delete estado;
}

AnimacionApuntado* ServiciosNavegacionBichoJuego::CreaApuntador() { return new (std::nothrow) AnimacionApuntado; }

int32_t ServiciosNavegacionBichoJuego::IniciaApuntador(AnimacionApuntado* apuntador, Bicho* bicho,
                                                       const Vector3D& punto, int32_t animacion, bool mantener)
{
    if (apuntador == nullptr) return 1;
    return apuntador->Inicia(bicho, punto.x, punto.y, punto.z, animacion, mantener ? 1 : 0);
}

bool ServiciosNavegacionBichoJuego::PasoApuntador(AnimacionApuntado* apuntador)
{
    return apuntador != nullptr && apuntador->Actualiza();
}

void ServiciosNavegacionBichoJuego::SetObjetivoApuntador(AnimacionApuntado* apuntador, const Vector3D& punto)
{
    if (apuntador != nullptr) apuntador->SetObjetivo(punto);
}

void ServiciosNavegacionBichoJuego::DestruyeApuntador(AnimacionApuntado* apuntador)
{
    if (apuntador != nullptr) apuntador->Termina();
    delete apuntador;
}

// ---- Their save records ----------------------------------------------------------------------------

bool ServiciosGrabaBichoPosturas::IsParteLlena(const char* dueno) const
{
    return IsPosturas(dueno) || ServiciosGrabaBichoJuego::IsParteLlena(dueno);
}

void* ServiciosGrabaBichoPosturas::Crea(ParteGrabada tipo, Bicho* bicho)
{
    switch (tipo) {
    case PARTE_APROXIMACION: return new (std::nothrow) DatosAproximacion;
    case PARTE_ESTADO_LOGICO: {
        EstadoLogico* estado = new (std::nothrow) EstadoLogico;
        if (estado != nullptr) estado->SetBicho(bicho);
        return estado;
    }
    case PARTE_APUNTADOR: return new (std::nothrow) AnimacionApuntado;
    default: return ServiciosGrabaBichoJuego::Crea(tipo, bicho);
    }
}

int32_t ServiciosGrabaBichoPosturas::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                           Bicho* bicho)
{
    switch (tipo) {
    case PARTE_APROXIMACION:
        return parte != nullptr ? static_cast<DatosAproximacion*>(parte)->GrabaCarga(direccion, flujo) : 1;
    case PARTE_ESTADO_LOGICO:
        return parte != nullptr ? static_cast<EstadoLogico*>(parte)->GrabaCarga(direccion, flujo, bicho) : 1;
    case PARTE_APUNTADOR:
        return parte != nullptr ? static_cast<AnimacionApuntado*>(parte)->GrabaCarga(direccion, flujo, bicho) : 1;
    default: return ServiciosGrabaBichoJuego::Graba(tipo, direccion, flujo, parte, bicho);
    }
}

// ---- Approach data by name ---------------------------------------------------------------------------

bool ServiciosColocacionPosturas::IsParteLlena(const char* dueno) const
{
    return IsPosturas(dueno) || ServiciosColocacionJuego::IsParteLlena(dueno);
}

DatosAproximacion* ServiciosColocacionPosturas::LeeDatosAproximacionNombrados(const char* nombre)
{
    std::unique_ptr<DatosAproximacion> datos(new (std::nothrow) DatosAproximacion);
    if (datos == nullptr || datos->SetTipo(nombre) != 0 || !datos->IsConfigurado()) return nullptr;
    return datos.release();
}

// ---- The health part ---------------------------------------------------------------------------------

bool ServiciosMuertePosturas::IsParteLlena(const char* dueno) const
{
    return IsPosturas(dueno) || ServiciosMuerteJuego::IsParteLlena(dueno);
}

int32_t ServiciosMuertePosturas::GetAnimacionHerido(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetAnimacionHerido() : -1;
}

int32_t ServiciosMuertePosturas::GetAnimacionMorir(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetAnimacionMuerte() : -1;
}

int32_t ServiciosMuertePosturas::GetAnimacionQuieta(Bicho*, int32_t animacion)
{
    return EstadoLogico::GetAnimacionMuertoQuieto(animacion);
}

bool ServiciosMuertePosturas::IsTumbadoOAgachado(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr && (e->GetEstado() == EL_TUMBADO || e->GetEstado() == EL_AGACHADO);
}

// ---- The watcher ------------------------------------------------------------------------------------

bool ServiciosVigiladorPosturas::IsParteLlena(const char* dueno) const
{
    return IsPosturas(dueno) || ServiciosVigiladorJuego::IsParteLlena(dueno);
}

int32_t ServiciosVigiladorPosturas::GetEstadoLogico(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

// ---- The shooter -------------------------------------------------------------------------------------

bool ServiciosDisparadorPosturas::IsParteLlena(const char* dueno) const
{
    return IsPosturas(dueno) || ServiciosDisparadorJuego::IsParteLlena(dueno);
}

bool ServiciosDisparadorPosturas::TieneEstadoLogico(Bicho* bicho) { return EstadoDe(bicho) != nullptr; }

AnimacionesArma ServiciosDisparadorPosturas::GetAnimacionesArma(Bicho* bicho)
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

bool ServiciosDisparadorPosturas::TienePosturaPropia(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e == nullptr || e->TienePosturaPropia();
}

float ServiciosDisparadorPosturas::GetAlturaEstado(Bicho* bicho)
{
    return EstadoLogico::GetAlturaEntidad(EstadoDe(bicho));
}

bool ServiciosDisparadorPosturas::IsEnVentana(Bicho* bicho)
{
    const EstadoLogico* e = EstadoDe(bicho);
    return e != nullptr && e->IsEnVentana();
}

void ServiciosDisparadorPosturas::SetTipoArmaEstado(Bicho* bicho, int32_t tipo)
{
    if (EstadoLogico* e = EstadoDe(bicho)) e->SetTipoArma(tipo);
}

// ---- Named positions -----------------------------------------------------------------------------------

int32_t LeeEstadoLogicoPosicion(const NodoDatos* nodo, int32_t& indice, const char*)
{
    return EstadoLogico::Lee(nodo, indice, false);
}
