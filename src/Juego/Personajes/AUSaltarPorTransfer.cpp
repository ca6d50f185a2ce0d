#include "Juego/Personajes/AUSaltarPorTransfer.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
// The event a window receives when a character goes out through it.
constexpr int32_t EVENTO_SALIDA_VENTANA = 76;
// The bit of the entity word the action marks, and the world list a character leaving by the
// cable is taken out of.
constexpr uint32_t BIT_ESTADO_MARCA = 0x4;
constexpr uint16_t LISTA_CABLE = 0x4;
// The approach kinds of the jump orders.
constexpr int32_t APROXIMACION_SUELO = 8;
constexpr int32_t APROXIMACION_CANALON = 9;
constexpr int32_t APROXIMACION_CABLE = 10;
constexpr int32_t APROXIMACION_ESCALA = 11;
constexpr int32_t APROXIMACION_GANCHO = 12;
// What the status record shows.
constexpr uint32_t POSIBLE_SALTAR_VENTANA = 0x20;  // in the third possible-actions word
constexpr uint32_t SALIDA_FACHADA = 0x1;
constexpr uint32_t SALIDA_CABLE = 0x2;
constexpr uint32_t SALIDA_CALLE = 0x4;
constexpr uint32_t SALIDA_CANALON = 0x8;
constexpr uint32_t SALIDA_ESCALA = 0x10;
constexpr uint32_t SALIDA_IMPULSO = 0x20;
constexpr uint32_t SALIDA_GANCHO = 0x2000;

// The window's published record, as the window-exit tests read it: its ladder (first attached
// entity), cable, gutter, facade and far-side clone.
const DatosVentana* RegistroVentana(const Bicho* ventana)
{
    return ventana != nullptr && ventana->GetTipoCompor() == TIPO_COMPOR_VENTANA
               ? GetServiciosInteraccion().GetDatosVentana(ventana)
               : nullptr;
}

// Whether the window's far-side clone lets a grappling hook be hung from it (its second attached
// entity).
bool ClonePermiteGancho(const DatosVentana* v)
{
    const DatosVentana* clon = v->enlazada != nullptr ? RegistroVentana(v->enlazada) : nullptr;
    return clon != nullptr && clon->cuerda != nullptr;
}

int32_t EscenarioDe(const Bicho* b) { return b != nullptr ? b->GetEscenario() : 0; }

}  // namespace

void AUSaltarPorTransfer::ReiniciaCampos()
{
    estado = SALTO_QUIETO;
    transfer = nullptr;
    escenarioVisto = -1;
    marcaEstado = 0;
}

void AUSaltarPorTransfer::Aborta()
{
    if (configurada) LimpiaEnlaces();
    configurada = 0;
}

int32_t AUSaltarPorTransfer::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    conImpulso = 0;
    const int32_t r = AccionUsuario::Configura(nodo);
    salidas.Lee(nodo);
    return r;
}

int32_t AUSaltarPorTransfer::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comporUsuario);
}

bool AUSaltarPorTransfer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    Motor* motor = bicho->GetMotor();
    switch (orden->tipo) {
    case V_SALTA_POR_VENTANA_CON_IMPULSO:
    case V_SALTA_POR_VENTANA_A_FACHADA: EmpiezaSalto(*orden, APROXIMACION_SUELO); return true;
    case V_SALTA_POR_VENTANA_A_ESCALA: EmpiezaSalto(*orden, APROXIMACION_ESCALA); return true;
    case V_SALTA_POR_VENTANA_A_CABLE: EmpiezaSalto(*orden, APROXIMACION_CABLE); return true;
    case V_SALTA_POR_VENTANA_A_CANALON: EmpiezaSalto(*orden, APROXIMACION_CANALON); return true;
    case V_SALTA_POR_VENTANA_A_GANCHO: EmpiezaSalto(*orden, APROXIMACION_GANCHO); return true;
    case V_DEJA_CANALON:
        if (motor != nullptr && motor->IsEnBarandaSobreTransitable()) {
            motor->SaltaBaranda();
            estado = SALTO_SOLTANDO;
        }
        return true;
    case V_CUELATE_POR_TRANSFER_DESDE_CANALON: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (motor != nullptr) motor->SaltaDesdeBaranda(p != nullptr ? p->bicho : nullptr);
        estado = SALTO_VOLVIENDO;
        return true;
    }
    case V_DEJA_DE_IR: {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
            Finaliza(FIN_PROPIO);
        } else {
            estado = SALTO_PARANDO;
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        }
        return true;
    }
    default: return false;
    }
}

void AUSaltarPorTransfer::EmpiezaSalto(const Orden& orden, int32_t aproximacion)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr || !IsCancelable()) return;
    Finaliza(FIN_PROPIO);
    transfer = p->bicho;
    conImpulso = orden.tipo == V_SALTA_POR_VENTANA_CON_IMPULSO ? 1 : 0;
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SigueListaPuntos(transfer, orden.correr == 1, compor->GetEstadoLogicoMarcha(), aproximacion);
    compor->SetEnAccion(true);
    estado = SALTO_ANDANDO;
    marcaEstado = 0;
}

void AUSaltarPorTransfer::Encara()
{
    compor->EncararAngulo(transfer->GetAngulo() + MEDIA_VUELTA);
    estado = SALTO_GIRANDO;
}

int32_t AUSaltarPorTransfer::EligeSalida(const Bicho* ventana) const
{
    const DatosVentana* d = RegistroVentana(ventana);
    if (d == nullptr) return SALIDA_NINGUNA;
    if (salidas.impulso && conImpulso) return SALIDA_POR_IMPULSO;
    if (ClonePermiteGancho(d) && salidas.gancho) return SALIDA_POR_GANCHO;
    if (d->escala != nullptr && salidas.escala) return SALIDA_POR_ESCALA;
    if (d->cable != nullptr && salidas.cable) return SALIDA_POR_CABLE;
    if (d->idFachada != -1 && salidas.fachada) return SALIDA_POR_FACHADA;
    if (d->canalon != nullptr && salidas.canalon) return SALIDA_POR_CANALON;
    return SALIDA_NINGUNA;
}

void AUSaltarPorTransfer::SaltaPorVentana()
{
    Motor* motor = bicho->GetMotor();
    const DatosVentana* d = RegistroVentana(transfer);
    const int32_t salida = EligeSalida(transfer);
    if (motor == nullptr || d == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    escenarioVisto = EscenarioDe(bicho);
    const int32_t escenarioClon = d->enlazada != nullptr ? EscenarioDe(d->enlazada) : 0;
    transfer->RecibeEvento(EVENTO_SALIDA_VENTANA, bicho);
    switch (salida) {
    case SALIDA_POR_IMPULSO:
        motor->SaltaPorVentanaConImpulso(transfer);
        estado = SALTO_IMPULSO;
        break;
    case SALIDA_POR_GANCHO: motor->SalDeVentanaACuerda(transfer); break;
    case SALIDA_POR_ESCALA: motor->SalDeVentanaAEscala(transfer); break;
    case SALIDA_POR_CABLE:
        motor->SalPorVentana(transfer);
        // Out of the world's fourth list, unless the character was marked during the action; the
        // action stays turning, to be replaced by the next order.
        if (!marcaEstado && (bicho->GetBitsListas() & LISTA_CABLE) != 0) QuitaBichoListasMundo(bicho, LISTA_CABLE);
        return;
    case SALIDA_POR_FACHADA: motor->PasaDeVentanaAFachada(transfer); break;
    case SALIDA_POR_CANALON: motor->SaltaPorVentana2(transfer); break;
    default: Finaliza(FIN_PROPIO); return;
    }
    if (salida != SALIDA_POR_IMPULSO) estado = SALTO_SALIENDO;
    bicho->SetDatoOrden(1, escenarioClon);
}

bool AUSaltarPorTransfer::SigueCambioEscenario()
{
    const int32_t escenario = EscenarioDe(bicho);
    if (escenario == escenarioVisto) return false;
    escenarioVisto = escenario;
    CamaraSigueBichoPorPaso(bicho, transfer, false);
    return true;
}

void AUSaltarPorTransfer::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    if (bicho->IsEstado(PALABRA_ENTIDAD, BIT_ESTADO_MARCA)) marcaEstado = 1;
    Motor* motor = bicho->GetMotor();
    const int32_t estadoMotor = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
    switch (estado) {
    case SALTO_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO || transfer == nullptr) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = SALTO_LEVANTANDOSE;
            } else {
                Encara();
            }
        }
        break;
    }
    case SALTO_GIRANDO: {
        if (transfer == nullptr || !PuedeUsarVentanaModo(transfer, bicho)) break;
        const int32_t movimiento = compor->GetEstadoMovimiento();
        // Once the cable exit has the character out of the window, the action only waits to be
        // replaced: the exit is not asked for again.
        const bool enVentana = motor != nullptr && motor->IsNoEnElAire() && motor->GetCableActual() == nullptr;
        if (movimiento == GM_CONSEGUIDO && enVentana) {
            SaltaPorVentana();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case SALTO_LEVANTANDOSE: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_EN_CURSO) break;
        if (movimiento == GM_CONSEGUIDO && transfer != nullptr) {
            Encara();
        } else {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case SALTO_SALIENDO: {
        if (SigueCambioEscenario()) bicho->SetDatoOrden(0, 0);
        if (estadoMotor == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        } else if (estadoMotor == MOV_TERMINADO) {
            const DatosVentana* d = RegistroVentana(transfer);
            const bool soloCanalon = d != nullptr && !ClonePermiteGancho(d) && d->escala == nullptr &&
                                     !(d->cable != nullptr && salidas.cable) &&
                                     !(d->idFachada != -1 && salidas.fachada) && d->canalon != nullptr &&
                                     salidas.canalon;
            if (soloCanalon) {
                estado = SALTO_EN_CANALON;
            } else {
                Finaliza(FIN_PROPIO);
            }
        }
        break;
    }
    case SALTO_SOLTANDO:
        if (estadoMotor == MOV_TERMINADO || estadoMotor == MOV_BLOQUEADO) Finaliza(FIN_PROPIO);
        break;
    case SALTO_IMPULSO:
        SigueCambioEscenario();
        if (estadoMotor == MOV_TERMINADO || estadoMotor == MOV_BLOQUEADO) Finaliza(FIN_PROPIO);
        break;
    case SALTO_VOLVIENDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Finaliza(FIN_PROPIO);
        break;
    }
    case SALTO_PARANDO:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

bool AUSaltarPorTransfer::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_IMPACTO && estado == SALTO_EN_CANALON && bicho != nullptr) {
        Motor* motor = bicho->GetMotor();
        if (motor != nullptr && motor->IsEnBarandaSobreTransitable()) {
            motor->SaltaBaranda();
            estado = SALTO_SOLTANDO;
        }
    }
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUSaltarPorTransfer::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    estado = SALTO_QUIETO;
    transfer = nullptr;
}

bool AUSaltarPorTransfer::IsCancelable()
{
    return estado != SALTO_SALIENDO && estado != SALTO_EN_CANALON && estado != SALTO_SOLTANDO;
}

int32_t AUSaltarPorTransfer::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    if (IsCancelable()) parametros->accionesPosibles3 |= POSIBLE_SALTAR_VENTANA;
    const struct {
        uint8_t interruptor;
        uint32_t bit;
    } bits[] = {{salidas.fachada, SALIDA_FACHADA}, {salidas.cable, SALIDA_CABLE},   {salidas.calle, SALIDA_CALLE},
                {salidas.canalon, SALIDA_CANALON}, {salidas.escala, SALIDA_ESCALA}, {salidas.impulso, SALIDA_IMPULSO},
                {salidas.gancho, SALIDA_GANCHO}};
    for (const auto& s : bits)
        if (s.interruptor) parametros->salidasVentana |= s.bit;
    return r;
}

int32_t AUSaltarPorTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &transfer, flujo) != 0) {
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    // The switches in their order: FACHADA, CANALON, CALLE, CABLE, ESCALA, GANCHO, IMPULSO.
    uint8_t* const bytes[] = {&marcaEstado,    &salidas.fachada, &salidas.canalon, &salidas.calle, &salidas.cable,
                              &salidas.escala, &salidas.gancho,  &salidas.impulso, &conImpulso};
    if (GrabaCargaValor(direccion, &escenarioVisto, flujo) != 0) return 1;
    for (uint8_t* b : bytes)
        if (GrabaCargaValor(direccion, b, flujo) != 0) return 1;
    if (estado < SALTO_QUIETO || estado > SALTO_PARANDO) {
        ReiniciaCampos();
        return 1;
    }
    return 0;
}
