#include "Juego/Personajes/AUCoger.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

// The approach kind of the walk to the object.
constexpr int32_t APROXIMACION_OBJETO = 7;
// The object must lie within this of the heading to be taken without turning.
constexpr int32_t GRADOS_DE_FRENTE = 2;
// An object dead or destroyed.
constexpr uint32_t ENTIDAD_MUERTA_O_DESTRUIDA = 0x21;
// The behaviour's suit flags: none may be set to put a suit on from the ground.
constexpr uint32_t FL_TRAJES = 0x160;
// A mine whose data has this bit hears that it is taken.
constexpr int32_t MINA_AVISA_AL_COGER = 0x4;
// The watched bomb's bit cleared when the explosives expert takes it.
constexpr int32_t BOMBA_VIGILADA = 0x8;
// The world lists an object leaves: all of them, or only the selectable one.
constexpr uint16_t LISTAS_TODAS_OBJETO = 511;
constexpr uint16_t LISTAS_CAJA_VACIA = 1;

bool IsEscala(int32_t tipo) { return tipo == AUCoger::TIPO_ESCALA_PORTATIL || tipo == AUCoger::TIPO_ESCALA_SABANA; }

bool IsMina(int32_t tipo) { return tipo == OBJ_MINA || tipo == OBJ_MINA_CONTRACARRO; }

int32_t EstadoLogicoDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

}  // namespace

AUCoger::~AUCoger() { objeto.Desenlaza(); }

void AUCoger::LimpiaCampos()
{
    objeto.Desenlaza();
    estado = COGER_QUIETO;
    framesRestantes = 0;
    animando = 0;
    mascara = 0;
    escalaEntregada = 0;
    ganchoEntregado = 0;
    cogido = 0;
}

int32_t AUCoger::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    if (!IsConfigurada()) return 1;
    mascara |= MASCARA_COGER;
    return 0;
}

Bicho* AUCoger::GetObjeto() const { return BichoDeEnlace(objeto); }

bool AUCoger::PuedeCoger()
{
    if (cogido) return true;
    Bicho* o = GetObjeto();
    if (o == nullptr || bicho == nullptr) return false;
    const int32_t tipo = o->GetTipoCompor();
    if (tipo == TIPO_COLECCIONABLE || tipo == TIPO_MOCHILA) return true;
    Bicho* portador = o->GetPortador();
    if (portador == bicho) return true;
    if (o->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTA_O_DESTRUIDA) || portador != nullptr) return false;
    if (tipo == TIPO_TRAJE && GetPalabraObjeto(o, 0) == TRAJE_PONIBLE && compor != nullptr &&
        (compor->GetFlags() & FL_TRAJES) == 0)
        return true;
    if (bicho->CabeObjeto(o)) return true;
    Bicho* pila = bicho->BuscaPilaParaObjeto(o);
    return pila != nullptr && PuedenFusionarseObjetos(o, pila);
}

int32_t AUCoger::GetAnimacionCoger() const
{
    if (bicho == nullptr) return -1;
    const Bicho* o = GetObjeto();
    const bool zodiak = o != nullptr && o->IsEstado(PALABRA_INTERFAZ, CLASE_ZODIAK);
    if (bicho->GetEstadoFisico() == FST_BUCEANDO) return ANIM_COGER_BUCEANDO;
    const int32_t logico = EstadoLogicoDe(bicho);
    if (logico == EL_NORMAL) return zodiak ? ANIM_COGER_ZODIAK : ANIM_COGER;
    if (logico == EL_AGACHADO && !zodiak) return ANIM_COGER_EN_TIERRA;
    return -1;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUCoger::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_COGE_BICHO: IniciaCoger(*orden); return true;
    case V_DEJA_DE_IR:
        if (estado == COGER_ANDANDO) {
            if (EstadoLogicoDe(bicho) != EL_NORMAL) {
                Termina();
            } else {
                estado = COGER_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    case V_COGE_CHICHINABO_DE_INVENTARIO: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        Bicho* item = p != nullptr ? p->bicho : nullptr;
        if (item == nullptr) return true;
        if (Bicho* portador = item->GetPortador()) portador->QuitaObjeto(item);
        if (item->GetDatosTipo() != nullptr) RecogeColeccionable(item);
        return true;
    }
    default: return false;
    }
}

void AUCoger::IniciaCoger(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    if (nuevo == nullptr) return;
    if (nuevo == GetObjeto() && estado == COGER_ANIMANDO) return;
    objeto.Desenlaza();
    estado = COGER_QUIETO;
    cogido = escalaEntregada = ganchoEntregado = 0;
    framesRestantes = 0;
    if (animando) {
        compor->ParaAnimacion();
        animando = 0;
    }
    compor->SetEnAccion(true);
    EnlazaABicho(objeto, nuevo);
    if (!PuedeCoger()) {
        Termina();
        return;
    }
    if (Bicho* ventana = bicho->GetVentanaEnUso()) {
        IniciaEnVentana(nuevo, ventana);
        return;
    }
    if (compor->SigueListaPuntos(nuevo, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_OBJETO) != 0) {
        Termina();
        RechazaOrden(bicho, VOZ_RECHAZO);
        return;
    }
    estado = COGER_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUCoger::IniciaEnVentana(Bicho* o, Bicho* ventana)
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    const int32_t tipo = o->GetTipoCompor();
    const int32_t cogida = s.GetEstadoCogida(o);
    if (IsEscala(tipo)) {
        if (cogida == ESTADO_COGIDA_DESPLEGADO && s.PideEntregaObjeto(o, bicho, ventana) == 0)
            estado = COGER_ESPERANDO_ENTREGA;
        else
            Termina();
        return;
    }
    if (tipo == TIPO_GANCHO) {
        const DatosVentana* d = ventana->GetTipoCompor() == TIPO_COMPOR_VENTANA
                                    ? static_cast<const DatosVentana*>(ventana->GetDatosTipo())
                                    : nullptr;
        if (d != nullptr && d->conGancho != 0 && cogida == ESTADO_COGIDA_DESPLEGADO &&
            s.PideEntregaObjeto(o, bicho, ventana) == 0)
            estado = COGER_ESPERANDO_ENTREGA;
        else
            Termina();
    }
    // Nothing else is taken from a window: the action stays idle.
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUCoger::TrasEncarar()
{
    Bicho* o = GetObjeto();
    if (o == nullptr) {
        Termina();
        return;
    }
    ServiciosPersonajes& s = GetServiciosPersonajes();
    const int32_t tipo = o->GetTipoCompor();
    if (IsEscala(tipo) || tipo == TIPO_GANCHO) {
        const int32_t cogida = s.GetEstadoCogida(o);
        if (cogida == ESTADO_COGIDA_SIN_DATOS || cogida == ESTADO_COGIDA_OCUPADO) {
            Termina();
        } else if (cogida == ESTADO_COGIDA_DESPLEGADO) {
            s.PideEntregaObjeto(o, bicho, nullptr);
            estado = COGER_ESPERANDO_ENTREGA;
        } else {
            EmpiezaCoger();
        }
        return;
    }
    EmpiezaCoger();
}

void AUCoger::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case COGER_ANDANDO: {
        if (!PuedeCoger()) {
            Termina();
            break;
        }
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            compor->DetieneMovimiento();
            Bicho* o = GetObjeto();
            if ((o->GetEstado(PALABRA_INTERFAZ) & compor->GetParametros().mascaraCoger) == 0) {
                Termina();
                break;
            }
            bicho->SetMotorEvitaBichos(0);
            if (!AnguloABicho(bicho, o, GRADOS_DE_FRENTE)) {
                compor->EncararPunto(o->GetPosicion());
                estado = COGER_ENCARANDO;
            } else {
                TrasEncarar();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    }
    case COGER_ENCARANDO:
        if (!PuedeCoger())
            Termina();
        else if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO)
            TrasEncarar();
        break;
    case COGER_ANIMANDO:
        if (!PuedeCoger()) {
            Termina();
            break;
        }
        if (!cogido && compor->IsEnMarca(GetAnimacionCoger(), nullptr)) {
            TomaObjeto();
            cogido = 1;
            --framesRestantes;
        } else if (framesRestantes > 0) {
            --framesRestantes;
        }
        // Counted down (an animation without a mark ends here, and `Finaliza` completes it).
        if (estado == COGER_ANIMANDO && framesRestantes <= 0) Termina();
        break;
    case COGER_PARANDO:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) Termina();
        break;
    case COGER_ESPERANDO_ENTREGA:
        if (escalaEntregada || ganchoEntregado) EmpiezaCoger();
        break;
    default: break;
    }
}

bool AUCoger::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_ESCALA_ENTREGADA) escalaEntregada = 1;
    if (codigo == EVENTO_GANCHO_ENTREGADO) ganchoEntregado = 1;
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

// ---- Taking the object -------------------------------------------------------------------------

void AUCoger::EmpiezaCoger()
{
    if (!PuedeCoger()) {
        Termina();
        return;
    }
    Bicho* o = GetObjeto();
    if (o != nullptr) o->RecibeEvento(EVENTO_VA_A_COGERSE, bicho);
    framesRestantes = 1;
    const int32_t animacion = GetAnimacionCoger();
    if (animacion >= 0) {
        framesRestantes = compor->GetNumFramesAnimacion(animacion);
        compor->PonAnimacion(animacion);
    }
    // An animation the character lacks has no frames: taken at once as without one.
    if (framesRestantes <= 1) {
        TomaObjeto();
        cogido = 1;
        Termina();
        return;
    }
    animando = 1;
    estado = COGER_ANIMANDO;
}

void AUCoger::TomaObjeto()
{
    Bicho* o = GetObjeto();
    if (o != nullptr && o->GetTipoCompor() == TIPO_COLECCIONABLE)
        RecogeColeccionable(o);
    else
        CogeAhora();
}

void AUCoger::RecogeColeccionable(Bicho* o)
{
    GetServiciosPersonajes().MarcaColeccionable(GetPalabraObjeto(o, 0));
    BorraBichoMundo(o);
}

void AUCoger::CogeAhora()
{
    if (!PuedeCoger()) {
        Termina();
        return;
    }
    Bicho* o = GetObjeto();
    if (o == nullptr) return;
    ServiciosPersonajes& s = GetServiciosPersonajes();
    s.NotificaObjetoCogido(o, bicho);
    const int32_t tipo = o->GetTipoCompor();
    const bool conDuenos = s.IsJuegoConDuenos();
    if (tipo == TIPO_TRAJE && GetPalabraObjeto(o, 0) == TRAJE_PONIBLE && (compor->GetFlags() & FL_TRAJES) == 0) {
        if (!conDuenos) o->MuestraRotulo(false);
        o->SetVisible(0);
        compor->PonTraje(o);
        BorraBichoMundo(o);
        return;
    }
    if (bicho->GetObjetosPortados() == nullptr) {
        // Without carried items only a backpack is taken: its contents become the character's own.
        if (tipo != TIPO_MOCHILA) return;
        bicho->CreaMochilaPorDefecto();
        o->PasaObjetosA(bicho);
        if (o->GetNumObjetos() == 0) {
            QuitaBichoListasMundo(o, LISTAS_TODAS_OBJETO);
            o->SetVisible(0);
        }
        return;
    }
    if (!conDuenos) o->MuestraRotulo(false);
    if (IsMina(tipo) && (GetPalabraObjeto(o, 0) & MINA_AVISA_AL_COGER) != 0)
        o->RecibeEvento(EVENTO_MINA_COGIDA, nullptr);
    if (IsObjetoContable(o)) {
        if (Bicho* pila = bicho->BuscaPilaParaObjeto(o)) {
            if (!PuedenFusionarseObjetos(pila, o)) return;
            compor->AvisaObjetoUsado(o);
            Bicho* gastado = bicho->FusionaObjeto(o);
            if (gastado == nullptr) return;
            if (gastado == o) {
                o->SetVisible(0);
                QuitaBichoListasMundo(o, LISTAS_TODAS_OBJETO);
            } else {
                // The stack carried was used up: the new object takes its place.
                bicho->SueltaYOculta(gastado);
                QuitaBichoListasMundo(gastado, LISTAS_TODAS_OBJETO);
                bicho->CogeObjeto(o, 0, -1, -1);
                compor->AnadeObjetoVigilado(o);
            }
            gastado->AvisaBajaCompor();
            BorraBichoMundo(gastado);
            return;
        }
    }
    if (tipo == TIPO_CAJA_GRANADAS) {
        o->PasaObjetosA(bicho);
        if (o->GetNumObjetos() == 0) {
            o->SetVisible(0);
            QuitaBichoListasMundo(o, LISTAS_CAJA_VACIA);
        }
        return;
    }
    if (!bicho->CabeObjeto(o)) return;
    compor->AvisaObjetoUsado(o);
    bicho->CogeObjeto(o, 0, -1, -1);
    compor->AnadeObjetoVigilado(o);
    if (tipo == TIPO_BOMBA_VIGILADA && GetIdentidadPorNombre(bicho->GetNombre()) == ALIADO_ARTIFICIERO) {
        compor->RenumeraObjetosVigilados(o);
        SetPalabraObjeto(o, 0, GetPalabraObjeto(o, 0) & ~BOMBA_VIGILADA);
    }
}

// ---- Ending ------------------------------------------------------------------------------------

void AUCoger::Finaliza(int32_t /*motivo*/)
{
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(1);
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->ParaAnimacion();
    }
    animando = 0;
    Bicho* o = GetObjeto();
    if (!cogido && o != nullptr && bicho != nullptr && compor != nullptr &&
        (estado == COGER_ANIMANDO || estado == COGER_ESPERANDO_ENTREGA) && PuedeCoger()) {
        // Interrupted under way: the pick-up is completed at once, in its final pose.
        int32_t pose = ANIM_COGER_EN_TIERRA;
        if (bicho->GetEstadoFisico() == FST_BUCEANDO)
            pose = ANIM_COGER_BUCEANDO;
        else if (EstadoLogicoDe(bicho) == EL_NORMAL)
            pose = ANIM_COGER;
        compor->ActivaAnclaje(pose);
        const int32_t tipo = o->GetTipoCompor();
        if (IsEscala(tipo) && !escalaEntregada) o->RecibeEvento(EVENTO_ESCALA_CANCELADA, bicho);
        if (tipo == TIPO_GANCHO && !ganchoEntregado) o->RecibeEvento(EVENTO_GANCHO_CANCELADO, bicho);
        cogido = 1;
        TomaObjeto();
    }
    objeto.Desenlaza();
    estado = COGER_QUIETO;
    cogido = escalaEntregada = ganchoEntregado = 0;
    framesRestantes = 0;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUCoger::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) {
        parametros->accionesPosibles5 |= PUEDE_COGER;
        parametros->mascaraCoger |= mascara;
    }
    return r;
}

int32_t AUCoger::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    uint8_t reservado[3] = {0, 0, 0};
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &framesRestantes, flujo) == 0 &&
        GrabaCargaValor(direccion, &animando, flujo) == 0 && GrabaCargaValor(direccion, &reservado[0], flujo) == 0 &&
        GrabaCargaValor(direccion, &reservado[1], flujo) == 0 &&
        GrabaCargaValor(direccion, &reservado[2], flujo) == 0 && GrabaCargaValor(direccion, &mascara, flujo) == 0 &&
        GrabaCargaValor(direccion, &escalaEntregada, flujo) == 0 &&
        GrabaCargaValor(direccion, &ganchoEntregado, flujo) == 0 && GrabaCargaValor(direccion, &cogido, flujo) == 0;
    // A state outside the table is a damaged save.
    if (!bien || estado < COGER_QUIETO || estado > COGER_ESPERANDO_ENTREGA) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    if (GrabaCargaReferenciaBicho(direccion, &objeto, flujo) != 0) {
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
