#include "Juego/Personajes/AUUsarTenazas.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t EVENTO_IMPACTO_ACCION = 5;
// The mission event a cut fence raises.
constexpr uint32_t EVENTO_MISION_CORTE = CodigoCuatro("FACT");
// The walk along a fence's handling points, and the approach to a sabotage target.
constexpr int32_t APROXIMACION_SABOTAJE = 2;

int32_t EstadoLogicoDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

bool IsAlambrada(int32_t tipo)
{
    return tipo == AUUsarTenazas::TIPO_ALAMBRADA || tipo == AUUsarTenazas::TIPO_VALLA_ELECTRIFICABLE;
}

}  // namespace

void AUUsarTenazas::LimpiaCampos()
{
    estado = TENAZAS_QUIETO;
    objetivo = nullptr;
    hecho = 0;
}

int32_t AUUsarTenazas::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

int32_t AUUsarTenazas::GetAnimacion() const
{
    return bicho != nullptr && bicho->GetEstadoFisico() == FST_AGACHADO ? ANIM_USAR_CIZALLAS_EN_TIERRA
                                                                        : ANIM_USAR_CIZALLAS;
}

void AUUsarTenazas::MarcaTenazas(uint8_t marca)
{
    if (Bicho* tenazas = bicho != nullptr ? bicho->BuscaObjetoDeTipo(TIPO_TENAZAS) : nullptr)
        tenazas->SetMarcaSeleccion(marca);
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUUsarTenazas::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_CORTA_ALAMBRADA: Empieza(*orden); return true;
    case V_DEJA_DE_IR:
        if (estado == TENAZAS_ANDANDO && EstadoLogicoDe(bicho) == EL_NORMAL) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = TENAZAS_PARANDO;
        } else {
            Termina();
        }
        return true;
    default: return false;
    }
}

void AUUsarTenazas::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    if (nuevo == nullptr || (estado != TENAZAS_QUIETO && estado != TENAZAS_ANDANDO)) return;
    compor->SetEnAccion(true);
    objetivo = nuevo;
    const bool correr = orden.correr == 1;
    MarcaTenazas(1);
    const int32_t tipo = objetivo->GetTipoCompor();
    PosMundo puntos[2];
    if (IsAlambrada(tipo) && GetServiciosPersonajes().GetPuntosAlambrada(objetivo, puntos) == 2) {
        int32_t indice = 0;
        if (compor->IrPorPuntos(puntos, 2, correr, &indice, compor->GetEstadoLogicoMarcha()) == 0) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            estado = TENAZAS_ANDANDO;
            return;
        }
    } else if (tipo == TIPO_SABOTAJE) {
        compor->SigueListaPuntos(objetivo, correr, EL_NORMAL, APROXIMACION_SABOTAJE);
        AceptaOrden(bicho, VOZ_EMPEZAR);
        estado = TENAZAS_ANDANDO;
        return;
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Termina();
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarTenazas::EntregaCorte()
{
    if (objetivo == nullptr) return;
    objetivo->RecibeEvento(EVENTO_CORTADA, bicho);
    if (objetivo->GetTipoCompor() != TIPO_SABOTAJE)
        if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->LanzaEvento(EVENTO_MISION_CORTE);
}

void AUUsarTenazas::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case TENAZAS_ANDANDO:
        if (objetivo == nullptr || movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            compor->EncararPunto(objetivo->GetPosicion());
            estado = TENAZAS_ENCARANDO;
        }
        break;
    case TENAZAS_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO) {
            compor->PonAnimacion(GetAnimacion());
            if (objetivo != nullptr) objetivo->RecibeEvento(EVENTO_EMPIEZA_CORTE, bicho);
            estado = TENAZAS_CORTANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case TENAZAS_CORTANDO: {
        const int32_t animacion = GetAnimacion();
        // Without the animation the cut is made at once.
        const bool sinAnimacion = compor->GetNumFramesAnimacion(animacion) <= 0;
        const bool terminada = sinAnimacion || compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO;
        const bool conMarca = !sinAnimacion && compor->TieneMarca(animacion, MARCA_CORTE);
        const bool momento = conMarca ? compor->IsEnMarca(animacion, MARCA_CORTE) : terminada;
        const bool sabotaje = objetivo != nullptr && objetivo->GetTipoCompor() == TIPO_SABOTAJE;
        if (sabotaje || (momento && !hecho)) {
            EntregaCorte();
            hecho = 1;
        }
        if (terminada) {
            NotificaMundo(bicho, VOZ_HECHO);
            compor->ParaAnimacion();
            Termina();
        }
        break;
    }
    case TENAZAS_PARANDO:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Termina();
        break;
    default: break;
    }
}

bool AUUsarTenazas::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_IMPACTO_ACCION) {
        const auto* impacto = static_cast<const ImpactoBicho*>(datos);
        if (impacto != nullptr && impacto->descriptor != nullptr && impacto->descriptor->codigo == IMPACTO_DESCARGA &&
            compor != nullptr) {
            compor->ParaAnimacion();
            Finaliza(FIN_MUERTE);
        }
        AccionUsuario::ProcesaMensaje(codigo, datos);
        return true;
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUUsarTenazas::Finaliza(int32_t motivo)
{
    if (motivo != FIN_MUERTE && compor != nullptr) {
        compor->ParaAnimacion();
        if (!hecho && estado == TENAZAS_CORTANDO && objetivo != nullptr) {
            // Interrupted: the cut is made all the same.
            compor->ActivaAnclaje(GetAnimacion());
            EntregaCorte();
        }
    }
    MarcaTenazas(0);
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUUsarTenazas::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (bicho->TieneObjetoDeTipo(TIPO_TENAZAS)) parametros->accionesPosibles1 |= PUEDE_CORTAR;
    parametros->accionesPosibles3 |= USA_TENAZAS;
    if (estado == TENAZAS_CORTANDO) parametros->banderasEstado |= CORTANDO;
    return r;
}

int32_t AUUsarTenazas::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &objetivo, flujo) != 0) {
        LimpiaCampos();
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    // A state outside the table is a damaged save.
    if (GrabaCargaValor(direccion, &hecho, flujo) != 0 || estado < TENAZAS_QUIETO || estado > TENAZAS_PARANDO) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    return 0;
}
