// The player behaviour's tick: the health step, the face codes, the movement manager, the mode's
// step (first tick, aboard, normal play, distracting, interrogating, script), the status record
// rebuilt in its fixed order, the endurance counters (air, grip, cold), the idle animations, the
// view requests and the numbered items. Everything runs on the main thread inside the world's
// tick; the current action is stepped only from here.
#include "Juego/Personajes/ComporUsuario.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ManejadorArma.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"

namespace {

// The status flags of the record this file writes besides those named with the record.
constexpr uint32_t PP_ESTADO_PASO_SIN_ESCENA = 0x2u;
constexpr uint32_t PP_ESTADO_VENTANA = 0x100u;
constexpr uint32_t PP_ESTADO_PUERTA = 0x200u;
constexpr uint32_t PP_ESTADO_ESCALA = 0x400u;
constexpr uint32_t PP_ESTADO_ACCESO_ESCALA = 0x800u;
constexpr uint32_t PP_ESTADO_PASO_QUINTO = 0x80000000u;
constexpr uint32_t PP_ESTADO_FLAG_1000 = 0x1000u;
constexpr uint32_t PP_ESTADO_8000 = 0x8000u;
constexpr uint32_t PP_ESTADO_20000 = 0x20000u;
constexpr uint32_t PP_ESTADO3_APUNTANDO_VENTANA = 0x10u;
// The behaviour flag that stands for the passage bits.
constexpr uint32_t FL_PASO_PROPIO = 0x1000u;
// The suits that keep the cold out.
constexpr uint32_t FL_ABRIGO = 0x80u | 0x100u | 0x40u | 0x20u;

// The carried-items bit of an item whose entry has mark 0x8.
constexpr int32_t CAPACIDAD_OBJETO_MARCADO = 9;
constexpr uint32_t MARCA_OBJETO_CAPACIDAD = 0x8u;

// The ids of the actions started from the tick.
constexpr int32_t ID_ACCION_VEHICULO = 4;
constexpr int32_t ID_ACCION_BUCEAR = 18;
constexpr int32_t ID_ACCION_ESCONDERSE = 53;
constexpr int32_t EVENTO_EMPIEZA_A_BORDO = 243;
constexpr int32_t EVENTO_EMPIEZA_ESCONDIDO = 219;
constexpr int32_t EVENTO_HUNDIMIENTO = 216;
constexpr int32_t EVENTO_AGOTAMIENTO = 177;
constexpr int32_t EVENTO_DISTRAIDO = 85;
constexpr int32_t EVENTO_MINA_CERCA = 245;
constexpr int32_t EVENTO_MINA_LEJOS = 246;

// The impact templates of the endurance counters.
constexpr int32_t PLANTILLA_AHOGO = 24;
constexpr int32_t PLANTILLA_FRIO = 11;

// The physical state of a character on a grappling-hook rope, and holding the parachute's hook.
constexpr int32_t FST_EN_CUERDA = 41;
constexpr uint32_t ENEMIGO_FUERA_1 = 0x8000000u;  // state flags of a distracted enemy that drop it
constexpr uint32_t ENEMIGO_FUERA_2 = 0x80000u;
constexpr int32_t FLAG_ENEMIGO_INALCANZABLE = 33;

// The harassment counters' flags set at the first tick.
constexpr uint32_t ACOSO_PRIMER_TICK = 0x10000019u;

// The mine kinds the dog senses, and the squared distance within which it does.
constexpr int32_t TIPO_MINA = 39;
constexpr int32_t TIPO_MINA_CONTRACARRO = 40;
constexpr float DISTANCIA_CUAD_MINA = 10000.0f;

// The view request kinds and their lengths in ticks.
constexpr int32_t TICKS_VISTA_LARGA = 165;
constexpr int32_t TICKS_VISTA_CORTA = 30;
constexpr int32_t TICKS_VISTA_PASO = 97;
constexpr int32_t TIPO_PETICION_POSICION = 8;
constexpr int32_t TIPO_PETICION_BICHO = 5;

bool IsMuertoOAbatido(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO); }

int32_t Identidad(const Bicho* b) { return b != nullptr ? GetIdentidadPorNombre(b->GetNombre()) : 0; }

bool IsInvulnerable()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

// The record of the scene the polygon belongs to; null without one.
const Escenario* EscenarioDe(const PoligonoMapa* poligono)
{
    return poligono != nullptr ? GetEscenarioGrafico(GetIndiceEscenarioPoligono(poligono)) : nullptr;
}

bool IsEscenaFria(const Bicho* b)
{
    const Escenario* e = EscenarioDe(b->GetPoligono());
    return e != nullptr && e->frio != 0;
}

bool IsEstadoDeAgarre(int32_t estadoFisico, uint32_t banderasEstado)
{
    switch (estadoFisico) {
    case FST_ESCALANDO:
    case FST_PASANDO_CABLE:
    case FST_TREPANDO:
    case FST_PASANDO_CANALON:
    case FST_ESCALANDO_MURO:
    case FST_CAMBIANDO_DE_FACHADA:
    case FST_ENFACHADA:
    case FST_EN_CUERDA: return true;
    case FST_SUJETANDO_GANCHO: return (banderasEstado & PP_ESTADO_20000) != 0;
    default: return false;
    }
}

}  // namespace

// ---- The tick -----------------------------------------------------------------------------------

void ComporUsuario::Actualiza()
{
    if (!IsInicializado() || dueno == nullptr) return;
    PasoSalud();
    ActualizaCara();
    if (gestorMovimiento != nullptr) gestorMovimiento->Actualiza();
    if (!IsMuertoOAbatido(dueno)) {
        if (enemigoDistraido != nullptr) {
            if (IsMuertoOAbatido(enemigoDistraido) ||
                enemigoDistraido->IsEstado(PALABRA_ENTIDAD, ENEMIGO_FUERA_1 | ENEMIGO_FUERA_2) ||
                GetServiciosMuerte().TieneFlag(enemigoDistraido, FLAG_ENEMIGO_INALCANZABLE)) {
                enemigoDistraido = nullptr;
                modo = MODO_NORMAL;
            } else {
                enemigoDistraido->RecibeEvento(EVENTO_DISTRAIDO, dueno);
            }
        }
        if (duenoPersonaje != nullptr && IsMuertoOAbatido(duenoPersonaje)) {
            GetServiciosPersonajes().SetJugadorPersonaje(dueno, -1);
            duenoPersonaje = nullptr;
            dueno->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        }
        PasoModo();
    }
    PasoPerro();
    PasoVista();
    RenumeraObjetos();
    golpeadoEsteTick = 0;
}

void ComporUsuario::PasoSalud()
{
    if (gestorMuerte == nullptr) return;
    gestorMuerte->Actualiza();
    if (estadoImpacto == IMPACTO_GOLPEADO) {
        const int32_t aviso = gestorMuerte->PonHerido();
        if (aviso == AVISO_TERMINADO || aviso == AVISO_NADA) {
            estadoImpacto = IMPACTO_TERMINADO;
            if (gestorMuerte->GetEstadoSalud() == 2) {
                SueltaPerroLlevado();
                if (GetDificultadFuente() != 0 && Identidad(dueno) != ALIADO_BRUNDO)
                    dueno->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE);
                QuitaMarcaAcoso(dueno);
                if (accionActual != nullptr) accionActual->Finaliza(FIN_MUERTE);
                ordenPendiente = Orden{};
                if (parametros.bichoAccion != nullptr) GetServiciosPersonajes().CierraPuerta(parametros.bichoAccion);
                QuitaVista();
            }
        }
    }
}

void ComporUsuario::ActualizaCara()
{
    if (dueno == nullptr) return;
    const bool agotado = (aire <= 0.0f || frio <= 0.0f) && !IsInvulnerable();
    const bool hayCara = golpeadoEsteTick != 0 || agotado;
    if (GetDificultadFuente() != 0 && Identidad(dueno) != ALIADO_BRUNDO) {
        if (IsMuertoOAbatido(dueno)) {
            parametros.resultado2 = 7;
            parametros.resultado = 7;
        } else if (hayCara) {
            parametros.resultado = 4;
        }
    } else if (IsMuertoOAbatido(dueno)) {
        parametros.resultado2 = 0;
        parametros.resultado = 0;
    } else if (hayCara) {
        parametros.resultado = 4;
    }
    Motor* motor = dueno->GetMotor();
    if (motor != nullptr && motor->IsEnEstadoEspecial() && parametros.resultado2 == 0) parametros.resultado2 = 6;
    parametros.estadoSalud = GetEstadoSaludPersonaje(dueno);
}

// ---- The modes ----------------------------------------------------------------------------------

void ComporUsuario::PasoModo()
{
    switch (modo) {
    case MODO_INICIO: PrimerTick(); break;
    case MODO_A_BORDO: ActualizaParametros(); break;
    case MODO_NORMAL:
        ActualizaParametros();
        CompruebaDisfraz();
        PasoAire();
        PasoAgarre();
        PasoFrio();
        PasoPostura();
        PasoAccionActual(false);
        PasoReproductor(false);
        PasoInquieto();
        if (manejadorArma != nullptr) manejadorArma->Actualiza();
        PasoHundimiento();
        PasoReconocimiento();
        PasoZonaTraje();
        DesgastaUniforme();
        Parpadea();
        break;
    case MODO_DISTRAYENDO:
    case MODO_INTERROGANDO:
        ActualizaParametros();
        CompruebaDisfraz();
        PasoFrio();
        PasoPostura();
        PasoAccionActual(modo == MODO_INTERROGANDO);
        PasoReproductor(true);
        DesgastaUniforme();
        Parpadea();
        break;
    case MODO_SCRIPT:
        ActualizaParametros();
        PasoPostura();
        PasoReproductor(false);
        // The script runner's step; when it no longer runs, the character is the player's again.
        if (!PasoEjecutor()) {
            modo = MODO_NORMAL;
            ArrancaEjecutor(true);
        }
        break;
    default: break;
    }
}

void ComporUsuario::PrimerTick()
{
    RegistroInicio* inicio = registroInicio.get();
    if ((dueno->GetVehiculo() != nullptr || dueno->GetPortador() != nullptr) && empiezaAtado == 0) {
        modo = MODO_A_BORDO;
        ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_VEHICULO), EVENTO_EMPIEZA_A_BORDO, nullptr);
    } else {
        if (inicio != nullptr && inicio->escondite != nullptr) {
            Bicho* escondite = inicio->escondite;
            dueno->Desplaza(escondite->GetPosicion(), dueno->GetAngulo(),
                            GetIndiceEscenarioPoligono(escondite->GetPoligono()), escondite->GetPoligono(), 1);
            ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_ESCONDERSE), EVENTO_EMPIEZA_ESCONDIDO, escondite);
        }
        modo = MODO_NORMAL;
    }
    if (vestidoAlInicio != 0 && Identidad(dueno) == ALIADO_MIRELDA) VisteVestido();
    PonFlagsAcoso(dueno, ACOSO_PRIMER_TICK);
    if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
        if (eventoManejable != 0) intendencia->EncolaEventoBicho(eventoManejable, dueno);
        if (eventoRata != 0) intendencia->EncolaEventoBicho(eventoRata, dueno);
    }
    if (eventoRata == 0) rata = 1;
    registroInicio.reset();
}

void ComporUsuario::SetModo(int32_t nuevoModo)
{
    switch (nuevoModo) {
    case MODO_INICIO:
        ParaEjecutor();
        modo = nuevoModo;
        break;
    case MODO_A_BORDO: modo = nuevoModo; break;
    case MODO_NORMAL:
        if (modo == MODO_SCRIPT && animacionEnCurso != 0) {
            if (!IsMuertoOAbatido(dueno) && reproductor != nullptr) reproductor->Para();
            animacionEnCurso = 0;
        }
        ArrancaEjecutor(true);
        modo = nuevoModo;
        break;
    case MODO_DISTRAYENDO:
        if (enemigoDistraido != nullptr) modo = nuevoModo;
        break;
    case MODO_INTERROGANDO:
        if (enemigoInterrogado != nullptr) {
            ArrancaEjecutor(true);
            modo = nuevoModo;
        }
        break;
    case MODO_SCRIPT:
        ArrancaEjecutor(false);
        modo = nuevoModo;
        break;
    default: break;
    }
}

void ComporUsuario::SetEnemigoDistraido(Bicho* enemigo)
{
    enemigoDistraido = enemigo;
    SetModo(enemigo != nullptr ? MODO_DISTRAYENDO : MODO_NORMAL);
}

void ComporUsuario::SetEnemigoInterrogado(Bicho* enemigo)
{
    enemigoInterrogado = enemigo;
    SetModo(enemigo != nullptr ? MODO_INTERROGANDO : MODO_NORMAL);
}

// ---- The status record ----------------------------------------------------------------------------

void ComporUsuario::ActualizaParametros()
{
    ParametrosPersonaje& p = parametros;
    p.Inicializa();
    if (ObjetosPortados* portados = dueno->GetObjetosPortados()) {
        CIteradorLista<EntradaObjetoPortado*> it;
        for (it.Inicia(&portados->GetLista(), true); !it.IsFinal(); it.Avanza())
            if (it.Actual() != nullptr && (it.Actual()->marca & MARCA_OBJETO_CAPACIDAD) != 0)
                p.PonCapacidad(CAPACIDAD_OBJETO_MARCADO);
        it.Termina();
    }
    if (cambiandoPostura != 0) p.banderasEstado |= PP_ESTADO_POSTURA_PENDIENTE;
    if (gestorMovimiento != nullptr && gestorMovimiento->GetEstado() == 1) p.banderasEstado |= PP_ESTADO_MOVIENDOSE;
    {
        CIteradorLista<AccionUsuario*> it;
        for (it.Inicia(&acciones, true); !it.IsFinal(); it.Avanza())
            if (it.Actual() != nullptr) it.Actual()->EntregaResultado(&p);
        it.Termina();
    }
    if (p.bichoAccion != nullptr) p.banderasEstado &= ~PP_ESTADO_MOVIENDOSE;
    if ((flags & FL_PASO_PROPIO) != 0) {
        p.banderasEstado |= PP_ESTADO_FLAG_1000;
    } else {
        constexpr uint32_t BITS_PASO[] = {PP_ESTADO_VENTANA, PP_ESTADO_PUERTA, PP_ESTADO_ESCALA,
                                          PP_ESTADO_ACCESO_ESCALA, PP_ESTADO_PASO_QUINTO};
        for (int32_t hueco = 0; hueco < 5; ++hueco) {
            Bicho* paso = dueno->GetObjetoPaso(hueco);
            if (paso == nullptr) continue;
            p.banderasEstado |= BITS_PASO[hueco];
            const int32_t escena = GetIndiceEscenarioPoligono(paso->GetPoligono());
            if ((GetServiciosConsultasBicho().GetFlagsEscena(escena) & 0x1) == 0)
                p.banderasEstado |= PP_ESTADO_PASO_SIN_ESCENA;
            break;
        }
    }
    dueno->SetEstadoByte2((p.banderasEstado3 & PP_ESTADO3_APUNTANDO_VENTANA) != 0 ? 1 : 0);
    const float maxAire = GetCargaMaximaAliado(dueno->GetNombre());
    p.porcentajeAire = maxAire != 0.0f ? aire * 100.0f / maxAire : 0.0f;
    p.porcentajeAgarre = agarreMaximo != 0.0f ? agarre * 100.0f / agarreMaximo : 0.0f;
    p.porcentajeFrio = frioMaximo != 0.0f ? frio * 100.0f / frioMaximo : 0.0f;
    if (manejadorArma != nullptr) manejadorArma->RellenaEstado(p);
    if (modo == MODO_DISTRAYENDO && enemigoDistraido != nullptr) {
        const Vector3D& e = enemigoDistraido->GetPosicion();
        p.posEnemigoDistraido = PosMundo{e.x, e.y, e.z, enemigoDistraido->GetPoligono()};
    }
    Motor* motor = dueno->GetMotor();
    if ((motor != nullptr && motor->IsCorriendoEnTierra()) || (p.banderasEstado & PP_ESTADO_8000) != 0 ||
        p.cuerpoLlevado != nullptr)
        p.banderasEstado |= PP_ESTADO_CORRIENDO_O_ARMA;
    if (dueno->GetObjetosPortados() == nullptr || dueno->GetMochila() == nullptr)
        p.banderasEstado |= PP_ESTADO_SIN_MOCHILA;
    p.enemigoDistraido = enemigoDistraido;
    ActualizaCara();
    if (rata != 0) p.salidasVentana |= PP_SALIDAS_RATA;
}

// ---- Endurance -----------------------------------------------------------------------------------

void ComporUsuario::PasoAire()
{
    const float maximo = GetCargaMaximaAliado(dueno->GetNombre());
    const bool buzo = (flags & FL_DE_BUZO) != 0;
    if (dueno->GetEstadoFisico() != FST_BUCEANDO) {
        if (aire < maximo) aire = aire + 1.0f > maximo ? maximo : aire + 1.0f;
        return;
    }
    if (IsInvulnerable() || buzo) return;
    if (aire > 0.0f) {
        aire = aire - 1.0f < 0.0f ? 0.0f : aire - 1.0f;
        return;
    }
    // Out of air: one drowning impact every sixth tick.
    if (cuentaDano > 0) {
        --cuentaDano;
        return;
    }
    cuentaDano = 5;
    if (Identidad(dueno) != ALIADO_BRUNDO) EnviaImpacto(nullptr, *dueno, PLANTILLA_AHOGO);
}

void ComporUsuario::PasoAgarre()
{
    if (IsEstadoDeAgarre(dueno->GetEstadoFisico(), parametros.banderasEstado)) {
        if (IsInvulnerable() || agarreMaximo == -1.0f) return;
        if (agarre > 0.0f) {
            parametros.resultado2 = 3;
            parametros.resultado = 3;
            if (++contadorAgotamiento > 25) {
                GetServiciosMuerte().LanzaRespuestaVoz(dueno, VOZ_AGOTADO);
                contadorAgotamiento = 0;
            }
        }
        if (agarre > 0.0f) agarre = agarre - 1.0f < 0.0f ? 0.0f : agarre - 1.0f;
        if (agarre <= 0.0f) dueno->RecibeEvento(EVENTO_AGOTAMIENTO, nullptr);
        return;
    }
    if (agarre < agarreMaximo) agarre = agarre + 1.0f > agarreMaximo ? agarreMaximo : agarre + 1.0f;
}

void ComporUsuario::PasoFrio()
{
    const bool pierde = IsEscenaFria(dueno) && (flags & FL_ABRIGO) == 0 && !IsInvulnerable() && frioMaximo != -1.0f;
    if (!pierde) {
        if (frio < frioMaximo) frio = frio + 1.0f > frioMaximo ? frioMaximo : frio + 1.0f;
        return;
    }
    if (frio > 0.0f) {
        frio = frio - 1.0f < 0.0f ? 0.0f : frio - 1.0f;
        return;
    }
    if (cuentaDano > 0) {
        --cuentaDano;
        return;
    }
    cuentaDano = 5;
    if (Identidad(dueno) != ALIADO_BRUNDO) EnviaImpacto(nullptr, *dueno, PLANTILLA_FRIO);
}

// ---- Posture, the current action, the animation player and idling --------------------------------

void ComporUsuario::PasoPostura()
{
    if (cambiandoPostura != 0) cambiandoPostura = IsAndando() ? 1 : 0;
}

void ComporUsuario::PasoAccionActual(bool modoInterrogatorio)
{
    if (accionActual == nullptr) {
        SetFlasheo(true);
        return;
    }
    if (accionActual->IsActiva()) accionActual->Paso();
    if (accionActual->IsActiva()) return;
    if (!modoInterrogatorio || ordenPendiente.tipo == V_NULO) {
        SiguienteAccion();
        return;
    }
    // Interrogating: the pending order starts without ending what runs.
    Orden orden = ordenPendiente;
    ordenPendiente = Orden{};
    AccionUsuario* nueva = BuscaAccionDeOrden(&orden);
    accionActual = nullptr;
    if (nueva != nullptr)
        ComienzaAccion(nueva, &orden);
    else
        SetFlasheo(true);
}

void ComporUsuario::PasoReproductor(bool soloFinal)
{
    if (reproductor == nullptr) return;
    if (!soloFinal) reproductor->Actualiza();
    if (reproductor->GetEstado() != REPRODUCTOR_EN_CURSO && animacionEnCurso != 0) {
        reproductor->Para();
        animacionEnCurso = 0;
    }
}

void ComporUsuario::PasoInquieto()
{
    if (++contadorInquieto < retardoInquieto) return;
    contadorInquieto = 0;
    if (reproductor == nullptr || reproductor->GetEstado() == REPRODUCTOR_EN_CURSO) return;
    Motor* motor = dueno->GetMotor();
    if (motor != nullptr && motor->GetEstadoMovimiento() == MOV_EN_CURSO) return;
    if (estadoImpacto == IMPACTO_GOLPEADO || dueno->GetEstadoFisico() != FST_ANDANDO || cambiandoPostura != 0) return;
    for (int32_t hueco = 0; hueco < 5; ++hueco)
        if (dueno->GetObjetoPaso(hueco) != nullptr) return;
    if (accionActual != nullptr && accionActual->IsActiva()) return;
    if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO | CAPTURA_ATADO) ||
        dueno->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO))
        return;
    const char* nombre = Identidad(dueno) == ALIADO_TARBEK ? "INQUIETO_TARBEK"
                         : IsEscenaFria(dueno)             ? "INQUIETO_EN_EL_FRIO"
                                                           : "INQUIETO";
    reproductor->Lanza(GetIndiceAnimacion(nombre));
    animacionEnCurso = 1;
}

// ---- Sinking, recognition and the zone suit ---------------------------------------------------------

void ComporUsuario::PasoHundimiento()
{
    if (dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_SOBRECARGADO) && dueno->GetEstadoFisico() == FST_NADANDO &&
        accionActual == nullptr)
        ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_BUCEAR), EVENTO_HUNDIMIENTO, nullptr);
}

void ComporUsuario::PasoReconocimiento()
{
    if (!dueno->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO) || dueno->GetEstadoByte1() == 0) return;
    dueno->QuitaEstado(PALABRA_MARCADO, MARCADO_DETENIDO);
    if (Identidad(dueno) != ALIADO_BRUNDO) PonReconocible(true);
}

void ComporUsuario::PasoZonaTraje()
{
    // Only a zone suit hides: within its mission zone, unless a weapon or a stance gives it away.
    if (filaZona < 0) return;
    const bool oculto = GetIntendenciaEnCurso() != nullptr && IsBichoEnZonaMapa(dueno, filaZona) &&
                        (parametros.banderasEstado & (PP_ESTADO_8000 | PP_ESTADO_20000)) == 0;
    PonReconocible(!oculto);
}

// ---- View requests ---------------------------------------------------------------------------------

void ComporUsuario::PideVistaPosicion(const PosMundo& pos, int32_t tipo, bool larga, const AngulosVista* angulos)
{
    QuitaVista();
    ServiciosPersonajes& s = GetServiciosPersonajes();
    auto pide = [&] {
        return angulos != nullptr ? s.PideVistaPosicionOrientada(dueno, pos, TIPO_PETICION_POSICION, *angulos)
                                  : s.PideVistaPosicion(dueno, pos, TIPO_PETICION_POSICION);
    };
    int32_t id = -1;
    int32_t ticks = larga ? TICKS_VISTA_LARGA : TICKS_VISTA_CORTA;
    switch (tipo) {
    case 0: id = pide(); break;
    case 1:
        id = pide();
        ticks = TICKS_VISTA_PASO;
        break;
    case 2: {
        Bicho* mostrado = dueno->GetPortador() != nullptr ? dueno->GetPortador() : dueno;
        if (s.MuestraBicho(mostrado)) return;
        id = s.PideVistaBicho(dueno, TIPO_PETICION_BICHO);
        break;
    }
    default: return;
    }
    if (id < 0) return;
    vistaActiva = 1;
    ticksVista = ticks;
    idVista = id;
}

void ComporUsuario::QuitaVista()
{
    if (vistaActiva == 0) return;
    GetServiciosPersonajes().QuitaPeticionVista(idVista);
    vistaActiva = 0;
    ticksVista = 0;
    idVista = 0;
}

void ComporUsuario::PasoVista()
{
    if (vistaActiva == 0) return;
    if (--ticksVista < 1) QuitaVista();
}

// ---- Numbered items ---------------------------------------------------------------------------------

void ComporUsuario::RenumeraObjetos()
{
    ServiciosPersonajes& s = GetServiciosPersonajes();
    // The numbers handed in this tick, then every remaining number moved down past them.
    int32_t devueltos[64];
    int32_t cuenta = 0;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&objetosNumerados, true); !it.IsFinal(); it.Avanza()) {
        Bicho* objeto = it.Actual();
        if (objeto == nullptr || !s.IsObjetoGastado(objeto)) continue;
        const int32_t numero = s.GetNumeroObjeto(objeto);
        if (numero == 0) continue;
        if (cuenta < 64) devueltos[cuenta++] = numero;
        s.SetNumeroObjeto(objeto, 0);
    }
    it.Termina();
    if (cuenta == 0) return;
    for (it.Inicia(&objetosNumerados, true); !it.IsFinal(); it.Avanza()) {
        Bicho* objeto = it.Actual();
        const int32_t numero = objeto != nullptr ? s.GetNumeroObjeto(objeto) : 0;
        if (numero == 0) continue;
        int32_t debajo = 0;
        for (int32_t i = 0; i < cuenta; ++i)
            if (devueltos[i] < numero) ++debajo;
        if (debajo != 0) s.SetNumeroObjeto(objeto, numero - debajo);
    }
    it.Termina();
}

void ComporUsuario::RenumeraObjetosVigilados(Bicho* objeto)
{
    if (objeto == nullptr) return;
    ServiciosPersonajes& s = GetServiciosPersonajes();
    const int32_t numero = s.GetNumeroObjeto(objeto);
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&objetosNumerados, true); !it.IsFinal(); it.Avanza()) {
        Bicho* otro = it.Actual();
        if (otro == nullptr || otro == objeto) continue;
        // An item carried by someone else keeps its number.
        if (otro->GetPortador() != nullptr && otro->GetPortador() != dueno) continue;
        const int32_t suyo = s.GetNumeroObjeto(otro);
        if (suyo > numero) s.SetNumeroObjeto(otro, suyo - 1);
    }
    it.Termina();
}

// ---- The dog ------------------------------------------------------------------------------

void ComporUsuario::PasoPerro()
{
    if (Identidad(dueno) != ALIADO_BRUNDO) return;
    CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso();
    if (bichos == nullptr) return;
    const int32_t escena = GetIndiceEscenarioPoligono(dueno->GetPoligono());
    const Vector3D& p = dueno->GetPosicion();
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* mina = it.iterador.Actual();
        if (mina == nullptr || (mina->GetTipoCompor() != TIPO_MINA && mina->GetTipoCompor() != TIPO_MINA_CONTRACARRO))
            continue;
        const Vector3D& m = mina->GetPosicion();
        const float dx = m.x - p.x, dy = m.y - p.y, dz = m.z - p.z;
        const bool cerca = escena >= 0 && GetIndiceEscenarioPoligono(mina->GetPoligono()) == escena &&
                           dx * dx + dy * dy + dz * dz < DISTANCIA_CUAD_MINA;
        mina->RecibeEvento(cerca ? EVENTO_MINA_CERCA : EVENTO_MINA_LEJOS, dueno);
    }
    it.Termina();
}
