// The stimulus reaction: from the kind of the senses' front stimulus to the activity that answers
// it. Almost every activity tick asks it first; when it answers true the new activity has already
// started and the caller does nothing more this tick.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"

namespace {

// Dead or out of action.
constexpr uint32_t FUERA_DE_COMBATE = 0x21;
constexpr uint32_t OBJETIVO_OCUPADO = 0x200;
constexpr uint32_t SOLDADO_TELEFONO = 0x100000;
constexpr int32_t TIPO_ARMA_LARGA = 8;
constexpr int32_t TICKS_IGNORA = 3000;
constexpr float DISTANCIA_CHARLA_2 = 90000.0f;

// The owner's movement states in which the soldier never reacts.
bool EstadoSinReaccion(int32_t e) { return e == 2 || e == 14 || e == 15; }

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }

// Whether the item can be taken: alive and carried by no one.
bool Tomable(const Bicho* b) { return Vivo(b) && b->GetPortador() == nullptr; }

// Kinds the selective reaction leaves to the routine.
bool IgnoradoSelectivo(int32_t t) { return t == 5 || t == 9 || (t >= 12 && t <= 16) || t == 18 || t == 21 || t == 22; }

// Restores the reacted kind when the reaction returns.
struct KindEnCurso {
    KindEnCurso(int32_t& destino, int32_t tipo) : ref(destino), anterior(destino) { ref = tipo; }
    ~KindEnCurso() { ref = anterior; }
    int32_t& ref;
    int32_t anterior;
};

}  // namespace

void ComporAlemanScript::PonPuntoEncarar(const PosicionObjetivo& pos)
{
    args.reaccionEstimuloPos = pos;
    args.reaccionEstimuloByte2 = 1;
}

void ComporAlemanScript::AvisaIntendenciaArma(int32_t tipo)
{
    if (tipo != 3 && tipo != 4 && tipo != 6 && tipo != 7 && tipo != 8) return;
    if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->AvisoArma(dueno);
}

bool ComporAlemanScript::ReaccionaAEstimuloSelectivo(bool avisa)
{
    if (dueno == nullptr || !sentidos || EstadoSinReaccion(dueno->GetEstadoFisico())) return false;
    Sentidos& s = *sentidos;
    if (!(s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) || s.cola.IsVacia()) return false;
    Estimulo frente;
    s.cola.CopiaFrente(frente);
    if (IgnoradoSelectivo(frente.tipo) || frente.tipo < 3 || frente.tipo > 23) return false;
    return ReaccionaAEstimulo(avisa);
}

bool ComporAlemanScript::ReaccionaAEstimulo(bool avisa)
{
    if (dueno == nullptr || !sentidos || EstadoSinReaccion(dueno->GetEstadoFisico())) return false;
    Sentidos& s = *sentidos;
    if (!(s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) || s.cola.IsVacia()) return false;
    Estimulo e;
    s.cola.CopiaFrente(e);
    // The front is answered now; it is looked at again only when it changes.
    s.frenteNuevo = s.frenteCambiado = s.quedanEstimulos = 0;
    KindEnCurso enCurso(tipoEnReaccion, e.tipo);

    const int32_t dispara = disparador ? disparador->estado : DISPARADOR_NADA;
    const bool ocupado =
        dispara == DISPARADOR_DISPARANDO || dispara == DISPARADOR_ENFUNDANDO || dispara == DISPARADOR_DESENFUNDANDO;
    const bool granadas = dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_GRANADERO) && numGranadas > 0;
    const bool invasion = percepcionInvasion != 0;
    const bool enActividad = bloque.estado == SOLDADO_ACTIVIDAD;
    Bicho* objetivo = e.objetivo.GetBicho();
    const PosicionObjetivo& posObjetivo = e.objetivo.GetPosicion();
    auto ataca = [&] {
        PonPuntoEncarar(posObjetivo);
        return AtacaObjetivo(e.objetivo);
    };
    auto ignora = [&] {
        Empareja(objetivo, -1);
        s.FijaBloqueo(e.tipo, TICKS_IGNORA);
        EncogeHombros();
        return true;
    };

    bool reacciona = false;
    switch (e.tipo) {
    case 3:
    case 5:
        if (!ocupado && granadas) {
            PonPuntoEncarar(posObjetivo);
            reacciona = IniciaActividadSobreObjetivo(e.tipo == 3 ? 10 : 9, e.objetivo);
        }
        break;
    case 4:
    case 7:
    case 17:
    case 19:
    case 20:
    case 23:
    case 16:
        if (!ocupado && Vivo(objetivo)) reacciona = ataca();
        break;
    case 6:
        if (!ocupado && !e.objetivo.IsVacia()) reacciona = ataca();
        break;
    case 8:
        if (flags & SOLDADO_SIN_ARMA) {
            args.act40.Asigna(e.objetivo);
            if (!(enActividad && bloque.actividad == 40)) {
                const ReferenciaObjetivo grito = args.act40;
                GritaAlarma(grito);
                reacciona = true;
            }
        } else if (granadas) {
            // The throw from where he stands has started: the caller must not go on with its tick.
            reacciona = IniciaActividadSobreObjetivo(10, e.objetivo);
        } else if (!ocupado) {
            reacciona = ataca();
        }
        break;
    case 9:
        if (!ocupado && !(enActividad && bloque.actividad == 39)) {
            IniciaCorrerAlarma(posObjetivo);
            reacciona = true;
        }
        break;
    case 10:
    case 11:
        if (!ocupado && Vivo(objetivo)) {
            if (IsAlerta() || invasion || rol == ROL_VIGIA || rol == ROL_FRANCOTIRADOR) {
                reacciona = ataca();
            } else {
                PonPuntoEncarar(posObjetivo);
                reacciona = IniciaActividadSobreObjetivo(33, e.objetivo);
            }
        }
        break;
    case 12:
        if (!ocupado && dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ARMA_LARGA) && disparador &&
            disparador->TieneArmaUtil(TIPO_ARMA_LARGA)) {
            IniciaApostarFrancotirador(e.posicion, {});
            reacciona = true;
        }
        break;
    case 13:
    case 14:
        if (!ocupado && granadas) {
            PonPuntoEncarar(e.posicion);
            reacciona = IniciaActividadEnPosicion(e.tipo == 13 ? 9 : 10, e.posicion);
        }
        break;
    case 15:
        if (!ocupado && granadas) {
            IniciaLanzarGranada(e.posiciones[0], e.posiciones[1]);
            reacciona = true;
        }
        break;
    case 25:
        if (!ocupado) {
            PosicionObjetivo pos = e.posicion;
            Bicho* fuente = e.ruido.fuente.Get();
            if (fuente != nullptr && fuente->GetVehiculo() == nullptr) {
                const PosicionObjetivo suya{fuente->GetPosicion(), fuente->GetPoligono()};
                if (IsAlerta() || IsEnMiEscenario(suya)) pos = suya;
            }
            const EstadoLogico* logico = fuente != nullptr ? fuente->GetEstadoLogico() : nullptr;
            const int32_t postura = logico != nullptr ? logico->GetEstado() : -1;
            PonPuntoEncarar(pos);
            if (invasion && (postura == EL_TUMBADO || postura == EL_AGACHADO)) {
                ReferenciaObjetivo ref;
                ref.SetBicho(fuente);
                reacciona = IniciaActividadConReferencia(7, ref);
            } else {
                IniciaInvestigarB(pos);
                reacciona = true;
            }
        }
        break;
    case 26:
    case 29:
        if (!ocupado) {
            PonPuntoEncarar(e.posicion);
            IniciaInvestigar(e.posicion);
            reacciona = true;
        }
        break;
    case 27:
    case 48:
        if (!ocupado) {
            PonPuntoEncarar(e.posicion);
            IniciaMirarPunto(e.posicion);
            reacciona = true;
        }
        break;
    case 28:
        if (!invasion) {
            PonPuntoEncarar(e.posicion);
            IniciaMirarPunto(e.posicion);
            reacciona = true;
        }
        break;
    case 30:
    case 31:
    case 35:
    case 36:
        if (!ocupado && (objetivo != nullptr || e.GetOtro() != nullptr)) {
            PonPuntoEncarar(posObjetivo);
            reacciona = IniciaActividadConReferencia(6, e.objetivo);
        }
        break;
    case 32:
        if (!ocupado) {
            if (IsAlerta()) {
                PonPuntoEncarar(posObjetivo);
                reacciona = IniciaActividadConReferencia(4, e.objetivo);
            } else {
                reacciona = ignora();
            }
        }
        break;
    case 33:
        if ((alertado || IsAlerta()) && objetivo == nullptr) {
            s.FijaBloqueo(33, TICKS_IGNORA);
            EncogeHombros();
            reacciona = true;
        }
        break;
    case 34:
        if (!ocupado) {
            PonPuntoEncarar(e.posicion);
            Registro40 registro;
            registro.pos = e.posicion;
            IniciaInvestigarGolpe(registro);
            reacciona = true;
        }
        break;
    case 37:
        if (!ocupado && !alertado && !invasion && !(enActividad && bloque.actividad == 41)) {
            PonPuntoEncarar(posObjetivo);
            reacciona = IniciaActividadConBicho(41, objetivo);
        }
        break;
    case 38:
        if (!ocupado) {
            PonPuntoEncarar(posObjetivo);
            args.act19Pareja = e.GetObjeto();
            args.act19.enlace.Enlaza(objetivo);
            args.act19.pos = posObjetivo;
            IniciaAvisoDeCompanero(args.act19Pareja, args.act19);
            reacciona = true;
        }
        break;
    case 39:
        if (!ocupado && IsAlerta()) {
            // The changed object, the angle it points at (degrees), two words, and where it is.
            RegistroBusqueda registro;
            registro.bicho = e.recuerdo.objeto.Get();
            std::memcpy(&registro.angulo, &e.recuerdo.datos[0], sizeof registro.angulo);
            registro.palabras[0] = e.recuerdo.datos[1];
            registro.palabras[1] = e.recuerdo.datos[2];
            registro.posicion = e.recuerdo.posicion;
            IniciaBuscarPunto(registro);
            reacciona = true;
        }
        break;
    case 42:
        flags |= SOLDADO_TELEFONO;
        reacciona = IniciaActividadConBicho(35, e.GetObjeto());
        break;
    case 43:
        if (!ocupado && !args.ignoraSenuelos) {
            PonPuntoEncarar(e.posicion);
            Registro40 registro;
            registro.pos = e.posicion;
            registro.bicho = e.ruido.fuente.Get() != nullptr ? e.ruido.fuente.Get() : e.GetObjeto();
            IniciaInvestigarSenuelo(registro);
            reacciona = true;
        }
        break;
    case 44:
        if (!ocupado && objetivo != nullptr && !objetivo->IsEstado(PALABRA_CRIATURA, OBJETIVO_OCUPADO)) {
            const PosicionObjetivo propia{dueno->GetPosicion(), dueno->GetPoligono()};
            if (IsAlerta() || DistanciaCuadPosiciones(propia, posObjetivo) < DISTANCIA_CHARLA_2) {
                PonPuntoEncarar(posObjetivo);
                reacciona = IniciaActividadConReferencia(21, e.objetivo);
            }
        }
        break;
    case 45:
        if ((alertado || IsAlerta()) && !ocupado) {
            PonPuntoEncarar(posObjetivo);
            reacciona = IniciaActividadConReferencia(20, e.objetivo);
        }
        break;
    case 46:
        if (!invasion && !ocupado) {
            if (IsAlerta() && Tomable(objetivo)) {
                PonPuntoEncarar(posObjetivo);
                reacciona = IniciaActividadSobreObjetivo(36, e.objetivo);
            } else {
                reacciona = ignora();
            }
        }
        break;
    case 47:
        if (!enActividad && bloque.actividad != 27 && !invasion && !ocupado) {
            if ((alertado || IsAlerta()) && Tomable(objetivo)) {
                PonPuntoEncarar(posObjetivo);
                reacciona = IniciaActividadConBicho(27, objetivo);
            } else {
                reacciona = ignora();
            }
        }
        break;
    case 49:
        if (!ocupado && !alertado && !invasion && !e.objetivo.IsVacia())
            reacciona = IniciaActividadSobreObjetivo(36, e.objetivo);
        break;
    case 50:
        if (!ocupado && !alertado && !invasion && !e.objetivo.IsVacia()) {
            PonPuntoEncarar(posObjetivo);
            reacciona = IniciaActividadConBicho(27, objetivo);
        }
        break;
    case 51:
        if (!ocupado && !alertado && !invasion && !(enActividad && bloque.actividad == 38)) {
            const PosicionObjetivo propia{dueno->GetPosicion(), dueno->GetPoligono()};
            PonPuntoEncarar(propia);
            IniciaIrYMirar(propia);
            reacciona = true;
        }
        break;
    default: break;  // 0-2, 18, 21, 22, 24, 40, 41: no reaction
    }
    if (reacciona && avisa) AvisaIntendenciaArma(e.tipo);
    return reacciona;
}
