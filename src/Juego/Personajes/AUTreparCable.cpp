#include "Juego/Personajes/AUTreparCable.h"

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamaraBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// Ticks the camera waits after a drop into deep water before it is moved onto the character.
constexpr int32_t TICKS_TRAS_ZAMBULLIDA = 10;
// A pole whose entity state carries this bit cannot be used.
constexpr uint32_t ENTIDAD_POSTE_INUTIL = 0x1;

ServiciosPersonajes& S() { return GetServiciosPersonajes(); }

Cable* CableDe(Bicho* b)
{
    Motor* m = MotorDe(b);
    return m != nullptr ? m->GetCableActual() : nullptr;
}

void Para(Bicho* b)
{
    if (Motor* m = MotorDe(b)) m->Para();
}

// The window's door part: present and open (on this side or the linked one).
bool TienePuerta(const Bicho* ventana) { return GetDatosVentanaUsable(ventana) != nullptr; }

bool PuertaAbierta(const Bicho* ventana)
{
    const DatosVentana* d = GetDatosVentanaUsable(ventana);
    return d != nullptr && d->IsAbierta();
}

int32_t EscenaVentana(const Bicho* ventana)
{
    const DatosVentana* d = GetDatosVentanaUsable(ventana);
    if (d != nullptr && d->escenaSalida >= 0) return d->escenaSalida;
    return ventana != nullptr ? ventana->GetEscenario() : -1;
}

}  // namespace

// ---- Life ------------------------------------------------------------------------------------------

int32_t AUTreparCable::Configura(const NodoDatos* nodo)
{
    estado = CABLE_INACTIVA;
    poste = ventana = nullptr;
    ventanaAbierta = visto = 0;
    cuentaAtras = 0;
    escenaCable = peticionVista = -1;
    usoCables = 1;
    if (AccionUsuario::Configura(nodo) != 0) return 1;
    usoCables = nodo != nullptr && !nodo->GetBool("USO_CABLES", true) ? 0 : 1;
    return 0;
}

bool AUTreparCable::IsCancelable()
{
    switch (estado) {
    case CABLE_INACTIVA:
    case CABLE_ANDANDO_A_POSTE:
    case CABLE_SUBIENDO:
    case CABLE_BAJANDO:
    case CABLE_EN_CIMA: return true;
    default: return false;
    }
}

// ---- Helpers ---------------------------------------------------------------------------------------

// The character's control word (the bicho's, written when a player behaviour binds it) must have
// something in its low byte as well as the data allowing cables.
bool AUTreparCable::IsConCable() const
{
    return usoCables != 0 && bicho != nullptr && (bicho->GetEstado(PALABRA_CONTROL) & 0xFFu) != 0;
}

void AUTreparCable::Reaparece()
{
    if (bicho != nullptr && (bicho->GetBitsListas() & LISTA_VISI) == 0) AnadeBichoListasMundoEnCurso(bicho, LISTA_VISI);
}

void AUTreparCable::LatchVisto()
{
    if (bicho != nullptr && bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES)) visto = 1;
}

bool AUTreparCable::IsEscenaVentanaActiva() const
{
    return ventana != nullptr && GetEscenarioGraficoActivo(EscenaVentana(ventana)) != nullptr;
}

void AUTreparCable::CierraVista()
{
    if (!ventanaAbierta) return;
    if (peticionVista >= 0) S().QuitaPeticionVista(peticionVista);
    peticionVista = -1;
    if (ventana != nullptr) CierraPuertaVentana(ventana);
    if (bicho != nullptr) {
        bicho->QuitaVentanaEnUso();
        if (IsEscenaVentanaActiva()) bicho->QuitaDummy();
    }
    ventanaAbierta = 0;
}

void AUTreparCable::Agarra()
{
    ComporPoste* c = GetComporPoste(poste);
    Motor* m = MotorDe(bicho);
    if (c == nullptr || m == nullptr || poste->IsEstado(PALABRA_ENTIDAD, ENTIDAD_POSTE_INUTIL)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    m->AgarraPoste(poste, c->cable != nullptr ? 1 : 0);
    estado = CABLE_AGARRANDO;
    visto = bicho->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES) ? 1 : 0;
}

// The character's control word re-packed for the motor: its bits from 13 up moved to bit 8, and bit 5.
void AUTreparCable::SueltaDeCable()
{
    const uint32_t palabra = bicho != nullptr ? bicho->GetEstado(PALABRA_CONTROL) : 0;
    if (Motor* m = MotorDe(bicho)) m->SueltaCable(((palabra >> 13) << 8) + (palabra & 0x20u));
    estado = CABLE_SOLTANDOSE;
}

void AUTreparCable::Aterriza()
{
    if (bicho->GetEstadoFisico() == FST_BUCEANDO) {
        cuentaAtras = TICKS_TRAS_ZAMBULLIDA;
        estado = CABLE_TRAS_ZAMBULLIDA;
    } else {
        Finaliza(FIN_PROPIO);
    }
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUTreparCable::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return false;
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
    case V_AVANZA_SEGUN_PAD:
    case V_USA_POSTE_CON_CABLE:
    case V_GOTO_INICIO_CABLE:
    case V_GOTO_FIN_CABLE:
    case V_DEJA_CABLE:
    case V_ASOMATE_A_TRANSFER_EN_CABLE:
    case V_CUELATE_POR_TRANSFER_DESDE_CABLE:
    case V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE:
    case V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE:
    case V_SUBE_POSTE:
    case V_BAJA_POSTE:
    case V_PAUSA_ESCALADA_POSTE: break;
    default: return false;  // 113 among them
    }
    if (bicho == nullptr || compor == nullptr) return true;
    Motor* m = MotorDe(bicho);
    switch (orden->tipo) {
    case V_USA_POSTE_CON_CABLE: UsaPoste(*orden); break;
    case V_GOTO_INICIO_CABLE: VaAExtremo(false); break;
    case V_GOTO_FIN_CABLE: VaAExtremo(true); break;
    case V_DEJA_CABLE: DejaCable(); break;
    case V_ASOMATE_A_TRANSFER_EN_CABLE:
    case V_CUELATE_POR_TRANSFER_DESDE_CABLE: VaAVentana(*orden); break;
    case V_DEJA_DE_ASOMARTE_A_TRANSFER_EN_CABLE:
        if (estado == CABLE_MIRANDO && ventanaAbierta) CierraVista();
        break;
    case V_CUELATE_POR_TRANSFER_ASOMADO_EN_CABLE: CuelaAsomado(*orden); break;
    case V_SUBE_POSTE:
        if ((estado == CABLE_INACTIVA || estado == CABLE_BAJANDO || estado == CABLE_EN_CIMA) && m != nullptr) {
            m->SalDePaloPorArriba(IsConCable() ? 1 : 0);
            estado = CABLE_SUBIENDO;
        }
        break;
    case V_BAJA_POSTE:
        if ((estado == CABLE_INACTIVA || estado == CABLE_SUBIENDO || estado == CABLE_EN_CIMA) && m != nullptr) {
            m->BajaPalo();
            estado = CABLE_BAJANDO;
        }
        break;
    case V_PAUSA_ESCALADA_POSTE:
        if (m != nullptr) m->AbandonaSoporte();
        estado = CABLE_SOLTANDO_POSTE;
        Reaparece();
        break;
    case V_DEJA_DE_IR:
        if (estado != CABLE_ANDANDO_A_POSTE) break;
        if (EstadoLogico* l = bicho->GetEstadoLogico(); l != nullptr && l->GetEstado() != EL_NORMAL) {
            Finaliza(FIN_PROPIO);
            break;
        }
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        estado = CABLE_FRENANDO;
        break;
    case V_AVANZA_SEGUN_PAD: AvanzaSegunPad(*orden); break;
    default: break;
    }
    return true;
}

void AUTreparCable::UsaPoste(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* objetivo = p != nullptr ? p->bicho : nullptr;
    if (objetivo == nullptr) return;
    poste = objetivo;
    if (bicho->GetEstadoFisico() == FST_PASANDO_CABLE) {
        Cable* cable = CableDe(bicho);
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
        if (cable != nullptr && cable->EnganchaBicho(poste, punto, poligono, bicho->GetPosicion())) {
            if (Motor* m = MotorDe(bicho)) m->CableIrA2(&punto);
            estado = CABLE_A_POSTE;
        } else {
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        return;
    }
    ComporPoste* c = GetComporPoste(poste);
    if (c != nullptr && c->cable != nullptr) escenaCable = c->cable->escenario;
    compor->SetEnAccion(true);
    PosMundo destino;
    if (c == nullptr || !c->GetPosicionBicho(poste, destino) ||
        compor->IrAPunto(destino, orden.correr == 1, compor->GetEstadoLogicoMarcha()) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = CABLE_ANDANDO_A_POSTE;
}

void AUTreparCable::VaAExtremo(bool alFinal)
{
    Cable* cable = CableDe(bicho);
    if (bicho->GetEstadoFisico() != FST_PASANDO_CABLE || cable == nullptr || cable->nodos.empty()) return;
    escenaCable = cable->escenario;
    const NodoCable& n = alFinal ? cable->nodos.back() : cable->nodos.front();
    const Vector3D punto{n.x, n.y, n.z};
    if (Motor* m = MotorDe(bicho)) m->CableIrA(&punto);
    estado = CABLE_MOVIENDOSE;
}

void AUTreparCable::DejaCable()
{
    switch (estado) {
    case CABLE_INACTIVA:
    case CABLE_QUIETO:
    case CABLE_EN_CIMA: {
        Motor* m = MotorDe(bicho);
        if (CableDe(bicho) == nullptr || m == nullptr || !m->IsEnCableSobreTransitable()) break;
        SueltaDeCable();
        Reaparece();
        break;
    }
    case CABLE_MOVIENDOSE:
    case CABLE_A_POSTE:
    case CABLE_A_VENTANA_PARA_MIRAR:
    case CABLE_A_VENTANA_PARA_PASAR:
        Para(bicho);
        estado = CABLE_QUIETO;
        break;
    default: break;
    }
}

void AUTreparCable::VaAVentana(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* objetivo = p != nullptr ? p->bicho : nullptr;
    if (objetivo == nullptr) return;
    ventana = objetivo;
    Cable* cable = CableDe(bicho);
    if (!TienePuerta(ventana) || PuertaAbierta(ventana) || bicho->GetEstadoFisico() != FST_PASANDO_CABLE ||
        cable == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (cable->GetExtremo(ventana, punto, poligono)) {
        if (Motor* m = MotorDe(bicho)) m->CableIrA2(&punto);
        estado = orden.tipo == V_ASOMATE_A_TRANSFER_EN_CABLE ? CABLE_A_VENTANA_PARA_MIRAR : CABLE_A_VENTANA_PARA_PASAR;
    } else {
        Para(bicho);
        estado = CABLE_QUIETO;
    }
}

void AUTreparCable::CuelaAsomado(const Orden& orden)
{
    (void)orden;
    if (estado != CABLE_MIRANDO) return;
    if (!TienePuerta(ventana) || !PuertaAbierta(ventana)) {
        if (ventana != nullptr) AbrePuertaVentana(ventana);
        return;
    }
    CierraVista();
    if (Motor* m = MotorDe(bicho)) m->PasaACable(ventana);
    if (ventana != nullptr) AbrePuertaVentana(ventana);
    estado = CABLE_PASANDO_VENTANA;
}

void AUTreparCable::AvanzaSegunPad(const Orden& orden)
{
    const bool correr = orden.correr == 1;
    const ParametrosDireccion* d = orden.Get<ParametrosDireccion>();
    if (Motor* m = MotorDe(bicho))
        m->MueveEnDireccion(d != nullptr ? uint32_t(d->valor) : bicho->GetAngulo(),
                            GetVelocidadSegunEstado(bicho, correr), correr);
    estado = CABLE_MOVIENDOSE;
}

// ---- Events ----------------------------------------------------------------------------------------

bool AUTreparCable::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_IMPACTO) {
        estado = CABLE_GOLPEADO;
        return AccionUsuario::ProcesaMensaje(codigo, datos);
    }
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (bicho == nullptr || compor == nullptr) return true;
    CierraVista();
    if (estado >= CABLE_SOLTANDOSE && estado <= CABLE_SOLTANDO_POSTE) return true;
    if (bicho->GetEstadoFisico() == FST_PASANDO_CABLE) {
        SueltaDeCable();
    } else {
        if (Motor* m = MotorDe(bicho)) m->AbandonaSoporte();
        estado = CABLE_SOLTANDO_POSTE;
    }
    Reaparece();
    return true;
}

// ---- The tick --------------------------------------------------------------------------------------

void AUTreparCable::Paso()
{
    AccionUsuario::Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    const int32_t motor = EstadoDelMotor(bicho);
    Motor* m = MotorDe(bicho);
    switch (estado) {
    case CABLE_ANDANDO_A_POSTE:
        if (poste == nullptr || poste->IsEstado(PALABRA_ENTIDAD, ENTIDAD_POSTE_INUTIL) || movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = CABLE_LEVANTANDOSE;
            } else {
                Agarra();
            }
        }
        break;
    case CABLE_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) Agarra();
        break;
    case CABLE_SUBIENDO:
    case CABLE_AGARRANDO:
        if (motor == MOV_EN_CURSO) {
            LatchVisto();
        } else if (motor == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
            break;
        } else if (motor == MOV_TERMINADO) {
            if (estado == CABLE_AGARRANDO) {
                if (m != nullptr) m->SalDePaloPorArriba(IsConCable() ? 1 : 0);
                estado = CABLE_SUBIENDO;
            } else {
                estado = CABLE_EN_CIMA;
            }
        }
        if (!visto && (bicho->GetBitsListas() & LISTA_VISI) != 0) QuitaBichoListasMundo(bicho, LISTA_VISI);
        break;
    case CABLE_DE_CABLE_A_POSTE:
        if (motor == MOV_TERMINADO || motor == MOV_BLOQUEADO) {
            if (m != nullptr) m->BajaPalo();
            estado = CABLE_BAJANDO;
        }
        break;
    case CABLE_SOLTANDOSE:
        if (motor == MOV_TERMINADO || motor == MOV_BLOQUEADO) Aterriza();
        break;
    case CABLE_TRAS_ZAMBULLIDA:
        if (cuentaAtras > 0) {
            --cuentaAtras;
        } else {
            const Vector3D& p = bicho->GetPosicion();
            const float objetivo[3] = {p.x, p.y, p.z};
            CamaraVaABicho(bicho, objetivo);
            Finaliza(FIN_PROPIO);
        }
        break;
    case CABLE_GOLPEADO:
        if (compor->GetEstadoImpacto() == IMPACTO_TERMINADO) Aterriza();
        break;
    case CABLE_SOLTANDO_POSTE:
        if (motor != MOV_EN_CURSO) {
            compor->SetEnAccion(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    case CABLE_MOVIENDOSE:
        if (Cable* c = CableDe(bicho); c != nullptr && c->escenario != bicho->GetEscenario())
            CentraVisorSiSeleccionado(bicho);
        if (motor == MOV_TERMINADO) {
            if (bicho->GetEstadoFisico() == FST_PASANDO_CABLE) {
                Para(bicho);
                estado = CABLE_QUIETO;
            } else {
                Finaliza(FIN_PROPIO);
            }
        } else if (motor == MOV_BLOQUEADO) {
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        break;
    case CABLE_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    case CABLE_BAJANDO:
        if (motor == MOV_EN_CURSO) {
            LatchVisto();
        } else if (motor == MOV_TERMINADO || motor == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case CABLE_EN_CIMA: LatchVisto(); break;
    case CABLE_A_POSTE:
        if (motor == MOV_TERMINADO) {
            if (m != nullptr) m->PasaDeBarraAPoste(poste);
            estado = CABLE_DE_CABLE_A_POSTE;
        } else if (motor == MOV_BLOQUEADO) {
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        break;
    case CABLE_A_VENTANA_PARA_MIRAR:
        if (PuertaAbierta(ventana)) {
            Para(bicho);
            estado = CABLE_QUIETO;
        } else if (motor == MOV_TERMINADO) {
            peticionVista = S().PideVistaObjeto(bicho, PETICION_VISTA_PASO, ventana);
            ventanaAbierta = 1;
            bicho->SetVentanaEnUso(ventana, false);
            AbrePuertaVentana(ventana);
            if (IsEscenaVentanaActiva()) bicho->InsertaDummy(ventana);
            bicho->SetMotorEvitaBichos(0);
            estado = CABLE_MIRANDO;
        } else if (motor == MOV_BLOQUEADO) {
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        break;
    case CABLE_A_VENTANA_PARA_PASAR:
        if (PuertaAbierta(ventana)) {
            Para(bicho);
            estado = CABLE_QUIETO;
        } else if (motor == MOV_TERMINADO) {
            if (m != nullptr) m->PasaACable(ventana);
            AbrePuertaVentana(ventana);
            estado = CABLE_PASANDO_VENTANA;
        } else if (motor == MOV_BLOQUEADO) {
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        break;
    case CABLE_PASANDO_VENTANA:
        if (motor == MOV_TERMINADO) {
            CamaraSigueBichoPorPaso(bicho, ventana, false);
            CierraPuertaVentana(ventana);
            Finaliza(FIN_PROPIO);
        } else if (motor == MOV_BLOQUEADO) {
            CierraPuertaVentana(ventana);
            Para(bicho);
            estado = CABLE_QUIETO;
        }
        break;
    default: break;  // 10 resting on the cable, 11 peeking
    }
}

void AUTreparCable::Finaliza(int32_t /*motivo*/)
{
    CierraVista();
    if (estado == CABLE_ANDANDO_A_POSTE || estado == CABLE_FRENANDO) {
        if (compor != nullptr) compor->DetieneMovimiento();
    } else {
        Para(bicho);
    }
    poste = ventana = nullptr;
    estado = CABLE_INACTIVA;
    Reaparece();
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUTreparCable::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros == nullptr) return 0;
    if (estado == CABLE_INACTIVA || estado == CABLE_ANDANDO_A_POSTE) {
        parametros->PonCapacidad(CAPACIDAD_USA_POSTE);
        parametros->PonCapacidad(CAPACIDAD_USA_POSTE_2);
    } else if (estado == CABLE_SUBIENDO || estado == CABLE_BAJANDO || estado == CABLE_AGARRANDO) {
        parametros->PonCapacidad(CAPACIDAD_SOLTAR_POSTE);
    }
    parametros->cableOPoste = CableDe(bicho);
    if (ventana != nullptr && bicho != nullptr && bicho->GetVentanaEnUso() != nullptr)
        parametros->ventanaAsomado = ventana;
    return 0;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUTreparCable::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = CABLE_INACTIVA;
        poste = ventana = nullptr;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &ventanaAbierta, flujo) == 0 &&
        GrabaCargaPunteroBicho(direccion, &poste, flujo) == 0 &&
        GrabaCargaPunteroBicho(direccion, &ventana, flujo) == 0 && GrabaCargaValor(direccion, &visto, flujo) == 0 &&
        GrabaCargaValor(direccion, &usoCables, flujo) == 0 && GrabaCargaValor(direccion, &cuentaAtras, flujo) == 0 &&
        GrabaCargaValor(direccion, &escenaCable, flujo) == 0 && GrabaCargaValor(direccion, &peticionVista, flujo) == 0;
    if (ok && direccion == CARGA)
        ok = estado >= CABLE_INACTIVA && estado <= CABLE_PASANDO_VENTANA && ventanaAbierta <= 1 && visto <= 1 &&
             usoCables <= 1;
    // A save that fails leaves the action as it was; a load that fails leaves nothing half read.
    if (!ok && direccion == GRABA) return 1;
    if (!ok) {
        estado = CABLE_INACTIVA;
        poste = ventana = nullptr;
        ventanaAbierta = 0;
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
