// The player behaviour's events: orders (code 4), impacts (code 5), the mission events that make
// the character controllable, owner changes of the dog and of followers, captivity and release,
// exhaustion, script commands; every event the behaviour does not handle itself goes on to the
// current user action. While the character is down only the order and the health events count.
#include "Juego/Personajes/ComporUsuario.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/Dificultad.h"

namespace {

// The event codes the behaviour handles.
enum EventoPersonaje : int32_t {
    EV_ORDEN = 4,
    EV_IMPACTO = 5,
    EV_SALUD_37 = 37,
    EV_MISION = 50,
    EV_DETENIDO = 52,
    EV_QUITA_TRAJE = 88,
    EV_QUITA_DISFRAZ_ESPIA = 89,
    EV_ESTADO_EJECUTOR = 93,
    EV_COMANDO_SCRIPT = 94,
    EV_MODO_NORMAL = 97,
    EV_IGNORADO_111 = 111,
    EV_REVIVE = 112,
    EV_NUEVO_DUENO = 130,
    EV_VIDA_MAXIMA = 135,
    EV_IGNORADO_151 = 151,
    EV_TORTURA = 161,
    EV_NO_RECONOCIBLE = 163,
    EV_RECONOCIBLE = 164,
    EV_DEJA_ASIENTO = 165,
    EV_PARA_ACCION = 172,
    EV_AGOTAMIENTO = 177,
    EV_PERRO_COGIDO = 197,
    EV_PERRO_DEJADO = 198,
    EV_SALUD_201 = 201,
    EV_SALUD_202 = 202,
    EV_LIBERADO = 235,
    EV_DUENO = 259,
};

// The ids of the actions events start.
constexpr int32_t ID_ACCION_DETENIDO = 12;
constexpr int32_t ID_ACCION_USAR_ESCALA = 13;
constexpr int32_t ID_ACCION_ESCALAR = 10;
constexpr int32_t ID_ACCION_TREPAR_PARED = 55;
constexpr int32_t ID_ACCION_TREPAR_CABLE = 61;
constexpr int32_t ID_ACCION_VOLVER_DUENO = 94;

// The impact class the dog does not ignore, and the one that frees a character from the parachute.
constexpr int32_t CLASE_IMPACTO_PERRO = 8;
constexpr int32_t CLASE_IMPACTO_PARACAIDAS = 8;

// The recruitment mark of a character that cannot join an owner.
constexpr uint32_t ESTADO_NO_RECLUTABLE = 0x2000000u;
constexpr uint32_t CONTROL_BLOQUEADO = 0x800u;

bool IsMuertoOAbatido(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO); }
int32_t Identidad(const Bicho* b) { return b != nullptr ? GetIdentidadPorNombre(b->GetNombre()) : 0; }
bool IsPerro(const Bicho* b) { return Identidad(b) == ALIADO_BRUNDO; }

bool IsInvulnerable()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

// The climbing action that carries the exhaustion of a physical state; 0 for none.
int32_t AccionDeAgotamiento(int32_t estadoFisico)
{
    switch (estadoFisico) {
    case FST_ESCALANDO: return ID_ACCION_USAR_ESCALA;
    case FST_PASANDO_CABLE:
    case FST_TREPANDO:
    case FST_PASANDO_CANALON: return ID_ACCION_TREPAR_CABLE;
    case FST_ESCALANDO_MURO: return ID_ACCION_ESCALAR;
    case FST_CAMBIANDO_DE_FACHADA:
    case FST_ENFACHADA: return ID_ACCION_TREPAR_PARED;
    default: return 0;
    }
}

}  // namespace

void ComporUsuario::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (!IsInicializado() || dueno == nullptr) return;
    const bool perro = IsPerro(dueno);
    if (codigo == EV_ORDEN) {
        if (modo != MODO_DISTRAYENDO) SetModo(MODO_NORMAL);
        if (datos != nullptr) DespachaOrden(static_cast<Orden*>(datos));
        return;
    }
    // A character that is down only hears the health events.
    if (dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO)) {
        switch (codigo) {
        case EV_REVIVE:
            if (gestorMuerte != nullptr) gestorMuerte->RecibeEvento(codigo, datos);
            break;
        case EV_PERRO_COGIDO:
        case EV_PERRO_DEJADO:
        case EV_SALUD_201:
        case EV_SALUD_202:
            if (!perro && gestorMuerte != nullptr) gestorMuerte->RecibeEvento(codigo, datos);
            break;
        default: break;
        }
        return;
    }
    ServiciosPersonajes& s = GetServiciosPersonajes();
    switch (codigo) {
    case EV_IMPACTO: ProcesaImpacto(static_cast<ImpactoBicho*>(datos)); return;
    case EV_SALUD_37: {
        if (gestorMuerte == nullptr) return;
        if (!perro) gestorMuerte->RecibeEvento(codigo, datos);
        golpeadoEsteTick = 1;
        const int32_t aviso = gestorMuerte->PonHerido();
        if (aviso != AVISO_TERMINADO) {
            estadoImpacto = IMPACTO_GOLPEADO;
        } else {
            estadoImpacto = IMPACTO_TERMINADO;
            if (gestorMuerte->GetEstadoSalud() == 2) {
                SueltaPerroLlevado();
                if (accionActual != nullptr && accionActual->IsActiva()) accionActual->Finaliza(FIN_MUERTE);
                ordenPendiente = Orden{};
                QuitaMarcaAcoso(dueno);
            }
        }
        return;
    }
    case EV_MISION: {
        const uint32_t evento = datos != nullptr ? *static_cast<const uint32_t*>(datos) : 0;
        if (evento != 0 && evento == eventoManejable && !dueno->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE)) {
            // The dog only with an owner.
            if (!perro || duenoPersonaje != nullptr) HazControlable();
        }
        if (evento != 0 && evento == eventoRata) rata = 1;
        return;
    }
    case EV_DETENIDO:
        if (estadoImpacto != IMPACTO_GOLPEADO) ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_DETENIDO), codigo, datos);
        return;
    case EV_QUITA_TRAJE:
        if (accionActual != nullptr) accionActual->ProcesaMensaje(codigo, datos);
        QuitaTrajeYParpadea();
        return;
    case EV_QUITA_DISFRAZ_ESPIA:
        if (Identidad(dueno) == ALIADO_ESPIA && (flags & FL_DISFRAZADO) != 0) QuitaTrajeYParpadea();
        return;
    case EV_ESTADO_EJECUTOR:
        if (datos != nullptr) *static_cast<void**>(datos) = GetEstadoEjecutor();
        return;
    case EV_COMANDO_SCRIPT:
        SetModo(MODO_SCRIPT);
        LanzaScriptMiembro(datos);
        modo = MODO_SCRIPT;
        return;
    case EV_MODO_NORMAL: SetModo(MODO_NORMAL); return;
    case EV_IGNORADO_111:
    case EV_IGNORADO_151: return;
    case EV_REVIVE:
        if (dueno->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO) && gestorMuerte != nullptr)
            gestorMuerte->RecibeEvento(codigo, datos);
        return;
    case EV_NUEVO_DUENO: {
        Bicho* nuevo = static_cast<Bicho*>(datos);
        // The recruitment field waits for the parts that recruit; only the mark refuses now.
        if (dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_NO_RECLUTABLE)) return;
        if (duenoPersonaje == nullptr) {
            dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
            dueno->PonEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO);
        }
        duenoPersonaje = nuevo;
        s.SetJugadorPersonaje(dueno, s.GetJugadorDe(nuevo));
        s.AvisaNuevoDueno(dueno);
        ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_VOLVER_DUENO), codigo, datos);
        return;
    }
    case EV_VIDA_MAXIMA: dueno->SetVida(dueno->GetVidaMaxima()); return;
    case EV_TORTURA:
        if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO) && estadoImpacto != IMPACTO_GOLPEADO) {
            if (reproductor != nullptr) {
                reproductor->Lanza(GetIndiceAnimacion(datos != nullptr ? "TORTURADO_2" : "TORTURADO_1"));
                animacionEnCurso = 1;
            }
            s.LanzaRespuestaVozBicho(dueno, 0);
        }
        return;
    case EV_NO_RECONOCIBLE: PonReconocible(false); return;
    case EV_RECONOCIBLE:
        if (!perro) PonReconocible(true);
        return;
    case EV_DEJA_ASIENTO:
        GetServiciosMuerte().CambiaAsiento(dueno, 1, 1);
        SetModo(MODO_NORMAL);
        return;
    case EV_PARA_ACCION:
        if (accionActual != nullptr) accionActual->ProcesaMensaje(codigo, datos);
        return;
    case EV_AGOTAMIENTO: {
        if (accionActual != nullptr && accionActual->ProcesaMensaje(codigo, datos)) return;
        const int32_t id = AccionDeAgotamiento(dueno->GetEstadoFisico());
        if (id != 0) ComienzaAccionPorMensaje(BuscaAccion(id), codigo, datos);
        return;
    }
    case EV_PERRO_COGIDO:
        if (!perro) break;
        duenoPersonaje = static_cast<Bicho*>(datos);
        s.SetJugadorPersonaje(dueno, s.GetJugadorDe(duenoPersonaje));
        s.AvisaNuevoDueno(dueno);
        dueno->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        dueno->SetVisible(0);
        return;
    case EV_PERRO_DEJADO:
        if (!perro) break;
        if (duenoPersonaje != nullptr && !IsMuertoOAbatido(duenoPersonaje))
            dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        dueno->SetVisible(1);
        return;
    case EV_LIBERADO: {
        if (dueno->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO))
            ComienzaAccionPorMensaje(BuscaAccion(ID_ACCION_DETENIDO), codigo, datos);
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        if (eventoAlInteractuar != 0)
            if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->LanzaEvento(eventoAlInteractuar);
        if (Identidad(dueno) == ALIADO_TARBEK && s.IsJuegoConDuenos())
            s.SetJugadorPersonaje(dueno, s.GetJugadorDe(duenoPersonaje));
        else
            dueno->QuitaEstado(PALABRA_CONTROL, CONTROL_BLOQUEADO);
        if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_ATADO)) {
            dueno->QuitaEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
            GetServiciosMuerte().CambiaAsiento(dueno, 1, 1);
        } else {
            dueno->QuitaEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO);
        }
        const bool vestida = Identidad(dueno) == ALIADO_MIRELDA && (flags & FL_VESTIDOMIRELDA) != 0;
        if (!vestida && !perro) PonReconocible(true);
        if (animacionEnCurso != 0 && !IsMuertoOAbatido(dueno)) {
            if (reproductor != nullptr) reproductor->Para();
            animacionEnCurso = 0;
        }
        return;
    }
    case EV_DUENO:
        duenoPersonaje = static_cast<Bicho*>(datos);
        s.SetJugadorPersonaje(dueno, s.GetJugadorDe(duenoPersonaje));
        dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
        dueno->PonEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO);
        return;
    default: break;
    }
    if (accionActual != nullptr) accionActual->ProcesaMensaje(codigo, datos);
}

void ComporUsuario::ProcesaImpacto(ImpactoBicho* impacto)
{
    if (impacto == nullptr || dueno == nullptr) return;
    // Recording the source of the hit waits for the world's aggressor register.
    if (IsInvulnerable()) return;
    const int32_t clase = impacto->descriptor != nullptr ? impacto->descriptor->clase : -1;
    if (IsPerro(dueno) && clase != CLASE_IMPACTO_PERRO) return;
    if (dueno->GetEstadoFisico() == FST_EN_PARACAIDAS && clase == CLASE_IMPACTO_PARACAIDAS) {
        paracaidasActivo = 0;
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
    }
    golpeadoEsteTick = 1;
    const Vector3D& p = dueno->GetPosicion();
    PideVistaPosicion(PosMundo{p.x, p.y, p.z, dueno->GetPoligono()}, 2, true);
    if (accionActual != nullptr && accionActual->IsActiva()) {
        accionActual->ProcesaMensaje(EV_IMPACTO, impacto);
        return;
    }
    if (IsMuertoOAbatido(dueno) || gestorMuerte == nullptr) return;
    if (animacionEnCurso != 0) {
        if (reproductor != nullptr) reproductor->Para();
        animacionEnCurso = 0;
    }
    gestorMuerte->RecibeImpacto(*impacto);
    const int32_t aviso = gestorMuerte->PonHerido();
    estadoImpacto = IMPACTO_GOLPEADO;
    if (gestorMuerte->GetEstadoSalud() == 2) {
        if (aviso == AVISO_TERMINADO) {
            SueltaPerroLlevado();
            if (accionActual != nullptr) accionActual->Finaliza(FIN_MUERTE);
            ordenPendiente = Orden{};
            QuitaMarcaAcoso(dueno);
        }
    } else if (gestorMovimiento != nullptr) {
        gestorMovimiento->Reanuda();
    }
}

void ComporUsuario::RecibeImpacto(const ImpactoBicho& impacto)
{
    if (gestorMuerte == nullptr) return;
    gestorMuerte->RecibeImpacto(impacto);
    golpeadoEsteTick = 1;
    if (gestorMuerte->PonHerido() != AVISO_TERMINADO) {
        estadoImpacto = IMPACTO_GOLPEADO;
        return;
    }
    estadoImpacto = IMPACTO_TERMINADO;
    if (gestorMuerte->GetEstadoSalud() != 2) return;
    SueltaPerroLlevado();
    if (accionActual != nullptr && accionActual->IsActiva()) accionActual->Finaliza(FIN_MUERTE);
    ordenPendiente = Orden{};
    QuitaMarcaAcoso(dueno);
}

void ComporUsuario::HazControlable()
{
    if (dueno == nullptr) return;
    dueno->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE | CONTROL_SELECCIONABLE_2);
    if (duenoPersonaje != nullptr) dueno->PonEstado(PALABRA_PROPIEDAD, PROPIEDAD_CON_DUENO);
}

void ComporUsuario::PonMarcado(uint32_t bits, bool poner)
{
    if (dueno == nullptr) return;
    Dummy* dummy = dueno->GetDummy();
    if (poner) {
        dueno->PonEstado(PALABRA_MARCADO, bits);
        if (dummy != nullptr) dummy->categorias[0] = int32_t(uint32_t(dummy->categorias[0]) | bits);
    } else {
        dueno->QuitaEstado(PALABRA_MARCADO, bits);
        if (dummy != nullptr) dummy->categorias[0] = int32_t(uint32_t(dummy->categorias[0]) & ~bits);
    }
}
