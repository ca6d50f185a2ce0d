#include "Juego/Personajes/AUSilbato.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {
constexpr uint32_t SONIDO_SILBATO = CodigoCuatro("SILB");
}

AUSilbato::~AUSilbato()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUSilbato::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUSilbato::LimpiaCampos()
{
    estado = SILBATO_INACTIVO;
    perro = nullptr;
    silbado = 0;
}

int32_t AUSilbato::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    PrecargaSonido(SONIDO_SILBATO);
    return r;
}

Bicho* AUSilbato::Silbato() const { return bicho != nullptr ? bicho->BuscaObjetoDeTipo(TPB_SILBATO) : nullptr; }

int32_t AUSilbato::Animacion() const
{
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO ? ANIM_USAR_SILBATO_EN_TIERRA
                                                                        : ANIM_USAR_SILBATO;
}

void AUSilbato::Llama()
{
    ReproduceSonidoNombrado(SONIDO_SILBATO, bicho->GetPosicion(), bicho->GetEscenario(), bicho->GetNombre(), VOLUMEN);
    if (perro != nullptr) perro->RecibeEvento(MENSAJE_LLAMADA, bicho);
    silbado = 1;
}

bool AUSilbato::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_USA_SILBATO) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (Silbato() == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return true;
    }
    compor->SetEnAccion(true);
    perro = g_Mundo != nullptr ? g_Mundo->BuscaBicho(NOMBRE_PERRO) : nullptr;
    if (perro == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return true;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    silbado = 0;
    const int32_t animacion = Animacion();
    compor->PonAnimacion(animacion);
    const Animador* animador = bicho->GetAnimador();
    if (animador == nullptr || !animador->TieneMarcasTiempo(animacion)) Llama();
    estado = SILBATO_SONANDO;
    return true;
}

void AUSilbato::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado != SILBATO_SONANDO) return;
    if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) {
        if (compor->IsEnMarca(Animacion(), nullptr)) Llama();
        return;
    }
    if (!silbado) Llama();
    Finaliza(FIN_PROPIO);
}

void AUSilbato::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (estado == SILBATO_SONANDO && !silbado) {
            // The pose the cut-short animation would have reached, by the logical posture now.
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            const bool enTierra = logico != nullptr && logico->GetEstado() != EL_NORMAL;
            compor->AplicaAnimacion(enTierra ? ANIM_USAR_SILBATO_EN_TIERRA : ANIM_USAR_SILBATO);
            Llama();
        }
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        // Every other action leaves the in-action flag cleared at its end; so does this one.
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUSilbato::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && Silbato() != nullptr) parametros->PonCapacidad(CAPACIDAD_SILBATO);
    return r;
}

int32_t AUSilbato::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &perro, flujo) == 0 &&
                      GrabaCargaValor(direccion, &silbado, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < SILBATO_INACTIVO || estado > SILBATO_SONANDO || silbado > 1) {
        LimpiaCampos();
        Reinicia();
        return 1;
    }
    return 0;
}
