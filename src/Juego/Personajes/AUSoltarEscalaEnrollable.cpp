#include "Juego/Personajes/AUSoltarEscalaEnrollable.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t APROXIMACION_VENTANA_ESCALA = 13;  // the handling point at a window for a ladder
constexpr int32_t CAPACIDAD_ESCALA_CUERDA = 11;
constexpr int32_t CAPACIDAD_ESCALA_SABANA = 30;

Bicho* EscaleraPortada(Bicho* personaje, int32_t tipo)
{
    ObjetosPortados* portados = personaje != nullptr ? personaje->GetObjetosPortados() : nullptr;
    return portados != nullptr ? portados->BuscaPorTipo(tipo, nullptr) : nullptr;
}

int32_t EscenarioDe(const PoligonoMapa* p) { return p != nullptr ? GetEscenarioDePoligono(p) : -1; }

}  // namespace

AUSoltarEscalaEnrollable::~AUSoltarEscalaEnrollable() { ReiniciaCampos(); }

void AUSoltarEscalaEnrollable::ReiniciaCampos()
{
    estado = SOLTAR_QUIETO;
    tramo = nullptr;
    escalera = nullptr;
    ventana = nullptr;
    puntoEscalera = PosMundo{};
    escaleraColocada = 0;
    escaleraLista = 0;
}

void AUSoltarEscalaEnrollable::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUSoltarEscalaEnrollable::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    tipoEscalera = TIPO_ESCALA_CUERDA;
    return AccionUsuario::Configura(nodo);
}

int32_t AUSoltarEscalaEnrollable::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    tipoEscalera = TIPO_ESCALA_CUERDA;
    return AccionUsuario::Engancha(personaje, comportamiento);
}

int32_t AUSoltarEscalaEnrollable::AnimacionSoltar() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    const int32_t postura = logico != nullptr ? logico->GetEstado() : EL_NORMAL;
    if (postura == EL_NORMAL) return ANIM_SOLTAR;
    if (postura == EL_AGACHADO) return ANIM_SOLTAR_EN_TIERRA;
    return -1;
}

// ---- Orders -----------------------------------------------------------------------------------

bool AUSoltarEscalaEnrollable::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_DEJA_ESCALA: OrdenPared(*orden, TIPO_ESCALA_CUERDA); return true;
    case V_DEJA_ESCALA_SABANA: OrdenPared(*orden, TIPO_ESCALA_SABANA); return true;
    case V_SACA_ESCALA_POR_VENTANA: OrdenVentana(*orden, TIPO_ESCALA_CUERDA); return true;
    case V_SACA_ESCALA_SABANA_POR_VENTANA: OrdenVentana(*orden, TIPO_ESCALA_SABANA); return true;
    case V_DEJA_DE_IR:
        if (estado == SOLTAR_GIRANDO) {
            Finaliza(FIN_PROPIO);
        } else if (estado == SOLTAR_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico == nullptr || logico->GetEstado() == EL_NORMAL) {
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
                estado = SOLTAR_PARANDO;
            } else {
                Finaliza(FIN_PROPIO);
            }
        }
        return true;
    default: return false;
    }
}

void AUSoltarEscalaEnrollable::OrdenPared(const Orden& orden, int32_t tipo)
{
    tipoEscalera = tipo;
    compor->DetieneMovimiento();
    escalera = EscaleraPortada(bicho, tipo);
    const ParametrosPared* p = orden.Get<ParametrosPared>();
    if (bicho->GetPortador() != nullptr || escalera == nullptr || p == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = SOLTAR_ANDANDO;
    tramo = p->tramo;
    escalera->SetEnUso(1);
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    puntoEscalera = PosMundo{};
    if (g_Mundo != nullptr &&
        g_Mundo->GetPuntoEscaleraEnPared(tramo, Vector3D{p->pos.x, p->pos.y, p->pos.z}, &punto, &poligono))
        puntoEscalera = PosMundo{punto.x, punto.y, punto.z, poligono};
    if (compor->IrAPosicion(puntoEscalera, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUSoltarEscalaEnrollable::OrdenVentana(const Orden& orden, int32_t tipo)
{
    tipoEscalera = tipo;
    compor->DetieneMovimiento();
    escalera = EscaleraPortada(bicho, tipo);
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    ventana = p != nullptr ? p->bicho : nullptr;
    const DatosVentana* d = DatosDeVentana(ventana);
    // An open window refuses the ladder.
    if (escalera != nullptr && d != nullptr && !d->IsAbierta()) {
        estado = SOLTAR_ANDANDO;
        escalera->SetEnUso(1);
        if (compor->IrAPuntoManejo(ventana, orden.correr == 1, APROXIMACION_VENTANA_ESCALA) == 0) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            return;
        }
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Finaliza(FIN_PROPIO);
}

bool AUSoltarEscalaEnrollable::ProcesaMensaje(int32_t codigo, void* /*datos*/)
{
    if (codigo != MENSAJE_ESCALA_LISTA) return false;
    escaleraLista = 1;
    return true;
}

// ---- Putting the ladder down -------------------------------------------------------------------

void AUSoltarEscalaEnrollable::ColocaEscalera()
{
    if (escalera == nullptr) return;
    if (ventana != nullptr) {
        const DatosVentana* d = DatosDeVentana(ventana);
        const PosMundo lado = d != nullptr ? d->salida : PosMundo{};
        bicho->SacaObjetoDeGrupo(escalera, lado.x, lado.y, lado.z, lado.poligono, EscenarioDe(lado.poligono));
        if (g_Mundo != nullptr) g_Mundo->CuelgaEscalaDeVentana(bicho, ventana, escalera);
        if (EsBichoEnFoco(bicho)) {
            bicho->SetVentanaEnUso(ventana, false);
            CamaraSigueBichoPorVentana(bicho, ventana);
            bicho->QuitaVentanaEnUso();
        }
    } else {
        const PosMundo& p = puntoEscalera;
        bicho->SacaObjetoDeGrupo(escalera, p.x, p.y, p.z, p.poligono, EscenarioDe(p.poligono));
        if (g_Mundo != nullptr) g_Mundo->ApoyaEscalaEnPared(tramo, bicho, escalera, Vector3D{p.x, p.y, p.z});
    }
    // Out of the character's hands the ladder is no longer in use: its own mark goes (the
    // window's is not touched), also when the action's end is what put it down.
    escalera->SetEnUso(0);
    escaleraColocada = 1;
    estado = SOLTAR_ENTREGADA;
}

// ---- The tick -----------------------------------------------------------------------------------

void AUSoltarEscalaEnrollable::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case SOLTAR_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            estado = SOLTAR_GIRANDO;
            if (ventana != nullptr) {
                compor->EncararAngulo(ventana->GetAngulo() + MEDIA_VUELTA);
            } else {
                compor->EncararPunto(Vector3D{puntoEscalera.x, puntoEscalera.y, puntoEscalera.z});
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case SOLTAR_GIRANDO:
        if (movimiento == GM_CONSEGUIDO) {
            compor->SetEnAccion(true);
            bicho->SetMotorEvitaBichos(0);
            const int32_t animacion = AnimacionSoltar();
            if (animacion >= 0) compor->PonAnimacion(animacion);
            estado = SOLTAR_ANIMANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case SOLTAR_ANIMANDO: {
        if (bicho->GetPortador() != nullptr || escalera == nullptr) {
            Finaliza(FIN_PROPIO);
            break;
        }
        const int32_t animacion = AnimacionSoltar();
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) {
            if (animacion >= 0 && compor->IsEnMarca(animacion, nullptr)) ColocaEscalera();
            break;
        }
        // Without the animation the ladder goes down now and waits to unroll; an animation that
        // ended or was stopped before its mark ends the action, which still puts the ladder down.
        if (animacion < 0 || !compor->TieneMarcasAnimacion(animacion)) ColocaEscalera();
        if (estado == SOLTAR_ANIMANDO) Finaliza(FIN_PROPIO);
        break;
    }
    case SOLTAR_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    case SOLTAR_ENTREGADA:
        if (!escaleraLista) break;
        if (ventana != nullptr && EsBichoEnFoco(bicho) && g_VistaPrincipal != nullptr && g_VistaPrincipal->HayVista() &&
            g_VistaPrincipal->GetEscenario() != bicho->GetEscenario()) {
            bicho->SetVentanaEnUso(ventana, false);
            CamaraSigueBichoEnPaso(bicho, ventana);
            bicho->QuitaVentanaEnUso();
        }
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUSoltarEscalaEnrollable::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->ParaAnimacion();
    if (estado == SOLTAR_ANIMANDO && !escaleraColocada && bicho != nullptr) {
        // Cut short, the drop still completes its pose and the ladder goes down.
        const int32_t animacion = AnimacionSoltar();
        if (animacion >= 0 && compor != nullptr) compor->AplicaAnimacion(animacion);
        ColocaEscalera();
    } else if (escalera != nullptr) {
        escalera->SetEnUso(0);
    }
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(1);
    if (compor != nullptr) compor->DetieneMovimiento();
    ReiniciaCampos();
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUSoltarEscalaEnrollable::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (EscaleraPortada(bicho, TIPO_ESCALA_CUERDA) != nullptr) parametros->PonCapacidad(CAPACIDAD_ESCALA_CUERDA);
    if (EscaleraPortada(bicho, TIPO_ESCALA_SABANA) != nullptr) parametros->PonCapacidad(CAPACIDAD_ESCALA_SABANA);
    return r;
}

int32_t AUSoltarEscalaEnrollable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{puntoEscalera.x, puntoEscalera.y, puntoEscalera.z};
    PoligonoMapa* poligono = puntoEscalera.poligono;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &escalera, flujo) != 0 ||
        GrabaCargaTramo(direccion, &tramo, flujo) != 0 || GrabaCargaBicho(direccion, &ventana, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &escaleraColocada, flujo) != 0 ||
        GrabaCargaValor(direccion, &escaleraLista, flujo) != 0 ||
        GrabaCargaValor(direccion, &tipoEscalera, flujo) != 0) {
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    puntoEscalera = PosMundo{punto.x, punto.y, punto.z, poligono};
    if (estado < SOLTAR_QUIETO || estado > SOLTAR_ENTREGADA ||
        (tipoEscalera != TIPO_ESCALA_CUERDA && tipoEscalera != TIPO_ESCALA_SABANA)) {
        ReiniciaCampos();
        tipoEscalera = TIPO_ESCALA_CUERDA;
        return 1;
    }
    return 0;
}
