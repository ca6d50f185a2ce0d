#include "Juego/Personajes/AUTransportaObjeto.h"

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/AUPegarseABicho.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t EVENTO_IMPACTO_ACCION = 5;
constexpr int32_t APROXIMACION_MANEJO = 2;  // the object's handling point
constexpr int32_t APROXIMACION_SUELO = 4;  // a free point next to the character
// The sound of an object put down, and its volume.
constexpr uint32_t SONIDO_SOLTAR = CodigoCuatro("CACU");
constexpr float VOLUMEN_SOLTAR = 0.75f;

OcupantesRemolque* RemolqueDe(const Bicho* b) { return b != nullptr ? b->GetOcupantes() : nullptr; }

}  // namespace

AUTransportaObjeto::~AUTransportaObjeto() { ReiniciaCampos(); }

void AUTransportaObjeto::ReiniciaCampos()
{
    estado = TRANSPORTE_INACTIVA;
    objeto = pasaje = nullptr;
    golpeado = 0;
}

void AUTransportaObjeto::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUTransportaObjeto::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    if (r == 0 && IsConfigurada()) PrecargaSonido(SONIDO_SOLTAR);
    return r;
}

int32_t AUTransportaObjeto::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUTransportaObjeto::IsObjetoLibre() const
{
    return objeto != nullptr && !objeto->IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO) &&
           objeto->GetContenedor() == nullptr && objeto->GetPortador() == nullptr;
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUTransportaObjeto::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_TRANSPORTA_OBJETO:
    case V_VETE_A_PUNTO:
    case V_DEJA_DE_IR:
    case V_USA_TRANSFER: break;
    default: return false;
    }
    if (bicho == nullptr || compor == nullptr) return true;
    switch (orden->tipo) {
    case V_TRANSPORTA_OBJETO: IrAObjeto(*orden); break;
    case V_VETE_A_PUNTO: Anda(*orden); break;
    case V_DEJA_DE_IR:
        if (estado == TRANSPORTE_ANDANDO) {
            compor->DetieneMovimiento();
            pasaje = nullptr;
            estado = TRANSPORTE_CARGANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    default: UsaPaso(*orden); break;
    }
    return true;
}

void AUTransportaObjeto::IrAObjeto(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    objeto = p != nullptr ? p->bicho : nullptr;
    if (objeto == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->SetEnAccion(true);
    if (compor->IrAPuntoManejo(objeto, orden.correr == 1, APROXIMACION_MANEJO) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = TRANSPORTE_A_OBJETO;
}

void AUTransportaObjeto::Anda(const Orden& orden)
{
    compor->SetEnAccion(true);
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (p != nullptr && p->pos.poligono != nullptr) {
        PosMundo destino = p->pos;
        bool hayDestino = true;
        if (!IsPoligonoValidoParaBicho(destino.poligono, bicho, 0, 0)) {
            PoligonoMapa* poligono = nullptr;
            Vector3D cerca;
            hayDestino = BuscaPosicionValidaBicho({destino.x, destino.y, destino.z}, destino.poligono, bicho, &poligono,
                                                  &cerca, 0, 0) &&
                         poligono != nullptr;
            if (hayDestino) destino = PosMundo{cerca.x, cerca.y, cerca.z, poligono};
        }
        // Carrying, the character never runs.
        if (hayDestino && compor->IrAPunto(destino, false, compor->GetEstadoLogicoMarcha()) == 0) {
            estado = TRANSPORTE_ANDANDO;
            return;
        }
    }
    // No place to go: the object is put down.
    Finaliza(FIN_PROPIO);
}

void AUTransportaObjeto::UsaPaso(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    pasaje = p != nullptr ? p->bicho : nullptr;
    if (pasaje != nullptr) {
        compor->IrABicho(pasaje, false, compor->GetEstadoLogicoMarcha());
        if (compor->GetEstadoMovimiento() != GM_CONSEGUIDO) {
            estado = TRANSPORTE_A_PASO;
            return;
        }
    }
    compor->DetieneMovimiento();
    estado = TRANSPORTE_CARGANDO;
}

bool AUTransportaObjeto::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_IMPACTO_ACCION) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (golpeado != 0) return true;
    Finaliza(FIN_PROPIO);
    if (compor != nullptr && datos != nullptr) compor->RecibeImpacto(*static_cast<const ImpactoBicho*>(datos));
    golpeado = 1;
    return true;
}

void AUTransportaObjeto::AlTeletransportar()
{
    if (compor != nullptr) compor->DetieneMovimiento();
    pasaje = nullptr;
    estado = TRANSPORTE_CARGANDO;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUTransportaObjeto::Coge()
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    if (objeto == nullptr || remolque == nullptr || remolque->Anade(objeto) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    objeto->RecibeEvento(EVENTO_COGIDO, bicho);
    if (Motor* motor = bicho->GetMotor())
        motor->PonPosturaConParametro(objeto->GetTipoCompor() == TIPO_COMPOR_CARGA_ALTA ? CARGA_OBJETO_ALTO
                                                                                        : CARGA_OBJETO);
    if (Animador* a = objeto->GetAnimador()) {
        a->EnganchaABicho(bicho);
        a->SetPortador(objeto, bicho);
    }
    estado = TRANSPORTE_CARGANDO;
}

void AUTransportaObjeto::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case TRANSPORTE_A_OBJETO:
        if (!IsObjetoLibre()) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = TRANSPORTE_LEVANTANDOSE;
            } else {
                Coge();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case TRANSPORTE_LEVANTANDOSE:
        if (movimiento != GM_CONSEGUIDO) break;
        if (IsObjetoLibre())
            Coge();
        else
            Finaliza(FIN_PROPIO);
        break;
    case TRANSPORTE_ANDANDO:
        if (objeto == nullptr) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento != GM_EN_CURSO) {
            compor->DetieneMovimiento();
            estado = TRANSPORTE_CARGANDO;
        }
        break;
    case TRANSPORTE_A_PASO:
        if (movimiento == GM_CONSEGUIDO) {
            if (pasaje != nullptr) CamaraSigueBichoPorPaso(bicho, pasaje, false);
            pasaje = nullptr;
            estado = TRANSPORTE_CARGANDO;
        }
        break;
    default: break;  // carrying, waiting for orders
    }
}

void AUTransportaObjeto::Suelta()
{
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    Vector3D punto = objeto->GetPosicion();
    PoligonoMapa* poligono = objeto->GetPoligono();
    int32_t escena = objeto->GetEscenario();
    Vector3D libre;
    PoligonoMapa* poligonoLibre = nullptr;
    if (BuscaPuntoAproximacionBicho(bicho, objeto, &libre, &poligonoLibre, APROXIMACION_SUELO, nullptr, true, 0) &&
        poligonoLibre != nullptr) {
        punto = libre;
        poligono = poligonoLibre;
        escena = bicho->GetEscenario();
    }
    ReproduceSonidoNombrado(SONIDO_SOLTAR, punto, escena, nullptr, VOLUMEN_SOLTAR);
    if (remolque != nullptr) remolque->Saca(objeto, punto, poligono, escena);
    objeto->RecibeEvento(EVENTO_SOLTADO, nullptr);
    if (Animador* a = objeto->GetAnimador()) {
        a->SueltaPortado();
        a->Desengancha();
    }
    if (Motor* motor = bicho->GetMotor()) motor->PonPosturaNormal();
}

void AUTransportaObjeto::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    if (bicho != nullptr && objeto != nullptr && !objeto->IsEstado(PALABRA_ENTIDAD, AUPegarseABicho::ESTADO_ROBO) &&
        objeto->GetContenedor() == bicho)
        Suelta();
    objeto = pasaje = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
    estado = TRANSPORTE_INACTIVA;
}

int32_t AUTransportaObjeto::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr) return 0;
    OcupantesRemolque* remolque = RemolqueDe(bicho);
    if (objeto == nullptr || remolque == nullptr || !remolque->Contiene(objeto))
        parametros->PonCapacidad(CAPACIDAD_TRANSPORTAR);
    if (objeto != nullptr && bicho != nullptr && objeto->GetContenedor() == bicho) {
        parametros->resultado2 = RESULTADO_TRANSPORTANDO;
        parametros->resultado = RESULTADO_TRANSPORTANDO;
    }
    return 0;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUTransportaObjeto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaPunteroBicho(direccion, &objeto, flujo) == 0 &&
        GrabaCargaPunteroBicho(direccion, &pasaje, flujo) == 0 && GrabaCargaValor(direccion, &golpeado, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= TRANSPORTE_INACTIVA && estado <= TRANSPORTE_A_PASO && golpeado <= 1;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
