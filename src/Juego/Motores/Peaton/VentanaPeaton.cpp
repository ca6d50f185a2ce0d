// Windows: climbing through them, out of them onto their gutter, cable or ladder, hanging from
// the gutter, and the flights out of them (a run-up jump, a body thrown out).
//
// A window publishes its record through the placement face (`DatosVentana`): its flags, the
// squeeze byte, the jump start and landing points, the gutter point, the pass point on the other
// side with its heading, the ladder entry, the ground point below it, its gutter, cable and
// ladder, and the window linked to it (the clone on its other side, or the window a clone belongs
// to). The moves through a window run in the air (`ACT_AIRE`) with special kind 5; hanging from
// the gutter is activity `ACT_CANALON`, registered on the gutter's cable.
//
// The flights out of a window take the window W that the given window's linked window links back
// to (the window itself when it has a clone), fly along the heading with a progress that drives
// the animation's frame, lose height under a constant pull, and end on W's ground point, or fall
// the rest of the way when that point lies lower than the flight reached.
#include <algorithm>
#include <cmath>
#include <new>

#include "EngineGrafico/Efectos/GEEfecto.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EfectoSalpicadura.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/EscalaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
// The special kind of the window moves, and of a body's flight.
constexpr int32_t ESPECIAL_VENTANA = 5;
constexpr int32_t ESPECIAL_VUELO = 1;
// A landing point this far below the step still counts as floor.
constexpr float MARGEN_SUELO = 3.0f;
// Letting go of the gutter drops the character this far at once.
constexpr float CAIDA_CANALON = 40.0f;
// The layer-4 code while leaving a window onto a cable.
constexpr int32_t CODIGO_CABLE = 14;
constexpr float VELOCIDAD_ANIMACION_ESCALA = 8.0f;
// The flights: the pull a tick, the frame counts by drop height, the distance the flight does
// not cover, the slow start.
constexpr float TIRON_VUELO = 0.17f;
constexpr float DESCENSO_VUELO_LARGO = 55.0f;
constexpr float DESCENSO_VUELO_MEDIO = 35.0f;
constexpr float RECORTE_VUELO = 38.5f;
constexpr float UMBRAL_ARRANQUE_LENTO = 0.2f;
constexpr float PROGRESO_LENTO = 0.1f;
constexpr float PROGRESO_NORMAL = 0.7f;
constexpr float LIMITE_ARRANQUE_LENTO = 0.3f;
constexpr float MARGEN_SUELO_VUELO = 5.0f;
// The run-up take-off leaves the pass point this much lower.
constexpr float BAJADA_IMPULSO = 20.0f;
constexpr float VOLUMEN_ATERRIZAJE_VENTANA = 0.75f;
// A body blocked by a creature with no room beside it takes this impact.
constexpr int32_t PLANTILLA_IMPACTO_BLOQUEO = 10;

// The record of a window (behaviour kind 1) that publishes one; null otherwise.
const DatosVentana* RegistroVentana(const Bicho* ventana)
{
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return nullptr;
    return GetServiciosColocacion().GetDatosVentana(ventana);
}

// The window the flights out of `ventana` use: the one its linked window links back to; the
// window itself when the link is missing.
Bicho* VentanaDestino(Bicho* ventana)
{
    const DatosVentana* d = RegistroVentana(ventana);
    const DatosVentana* enlazada = d != nullptr ? RegistroVentana(d->enlazada) : nullptr;
    return enlazada != nullptr && enlazada->enlazada != nullptr ? enlazada->enlazada : ventana;
}

float AlturaEn(const PoligonoMapa* p, float x, float y, float porDefecto)
{
    return p != nullptr ? p->GetAlturaEn(x, y) : porDefecto;
}

// The polygon reached from `desde` on its polygon toward `hacia`; null off the mesh.
PoligonoMapa* PoligonoHacia(const Bicho* b, const Vector3D& hacia)
{
    PoligonoMapa* p = b->GetPoligono();
    if (p == nullptr || p->geometria == nullptr) return nullptr;
    const Vector3D& desde = b->GetPosicion();
    return p->geometria->RecorreSegmento(Punto2D{desde.x, desde.y}, Punto2D{hacia.x, hacia.y}, p);
}

Vector3D Punto(const PosMundo& p) { return Vector3D{p.x, p.y, p.z}; }

// Whether the window, or the one linked to it, is open: someone is using it.
bool IsVentanaEnUso(const Bicho* ventana)
{
    ServiciosInteraccion& s = GetServiciosInteraccion();
    const DatosVentana* v = s.GetDatosVentana(ventana);
    if (v == nullptr) return false;
    if (v->abierta != 0) return true;
    const DatosVentana* otra = v->enlazada != nullptr ? s.GetDatosVentana(v->enlazada) : nullptr;
    return otra != nullptr && otra->abierta != 0;
}

}  // namespace

// The family's pieces that several of its states share.
struct FamiliaVentana {
    // The character put on the point at once (the step too), with the window as its support.
    static void Coloca(MotorPeaton& m, const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, Bicho* ventana)
    {
        m.destino.destino = punto;
        m.destino.poligono = poligono;
        m.destino.angulo = angulo;
        m.destino.pasoAngulo = 0;
        m.ColocaEnDestino();
        if (ventana != nullptr) m.bicho->SetApoyoObjeto(ventana);
    }

    // The common start of the moves from the floor: nothing while immobilised, the deferred end
    // cleared, and a refusal without a window record or out of free movement.
    static const DatosVentana* Empieza(MotorPeaton& m, Bicho* ventana)
    {
        if (m.inmovilizado) return nullptr;
        m.finPendiente = 0;
        const DatosVentana* d = RegistroVentana(ventana);
        if (m.bicho == nullptr || m.actividad != ACT_LIBRE || d == nullptr) {
            m.FinalizaMovimiento();
            return nullptr;
        }
        return d;
    }

    // Into the first state of a move: moving, through the window, with the animation's own
    // countdown, or a countdown of 1 without one (-1).
    static void Entra(MotorPeaton& m, int32_t estado, int32_t animacion)
    {
        m.estado = MOV_EN_CURSO;
        m.SetEstado(estado);
        m.bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
        if (animacion >= 0) {
            m.PonAnimacionMotor(animacion, -1);
        } else {
            m.cuentaAnimacion = 1;
        }
        m.peticion.Aplica();
    }

    // The fall from a placement in the air, one that may take the character under water.
    static void Cae(MotorPeaton& m)
    {
        m.CaeDesdeColocacion();
        m.SetBloqueo(true);
    }

    // Straight into the falling part of the wounded fall from a cable.
    static void CaeHerido(MotorPeaton& m)
    {
        m.SetEstado(EP_CAE_HERIDO_CABLE_T2);
        m.PonAnimacionMotor(ANIM_CABLE_CAERSE_HERIDO_T2, -1);
    }

    // The step ends on the floor when it lies at most 3 units above it, the move finished;
    // otherwise the character falls from there.
    static void AterrizaOCae(MotorPeaton& m, bool cancelaAnimacion)
    {
        m.pasoSuavizado = 0;
        m.velocidad = Punto2D{};
        m.velocidadVertical = 0.0f;
        m.destino.dx = m.destino.dy = 0.0f;
        Vector3D& paso = m.destino.destino;
        const float suelo = AlturaEn(m.destino.poligono, paso.x, paso.y, paso.z);
        if (!(suelo + MARGEN_SUELO < paso.z)) {
            if (cancelaAnimacion) m.QuitaAnimacionMotor();
            m.actividad = ACT_LIBRE;
            m.bicho->SetEstadoFisico(FST_ANDANDO);
            paso.z = suelo;
            m.PonEstadoFinalizando();
            m.PideAnimacionReposo();
        } else {
            Cae(m);
        }
        m.ColocaEnDestino();
    }

    // Hanging from the gutter once the character reaches it, at `punto` (or helpless, falling).
    static void Cuelga(MotorPeaton& m, Cable* canalon, const Vector3D& punto, PoligonoMapa* poligono)
    {
        m.destino.destino = punto;
        m.destino.poligono = poligono != nullptr ? poligono : m.bicho->GetPoligono();
        m.AplicaPaso();
        if (m.inmovilizado) {
            CaeHerido(m);
            return;
        }
        canalon->AnadeBicho(m.bicho);
        m.SetEstado(EP_CANALON_QUIETO);
        m.movimientoLibre = 0;
        m.bicho->SetEstadoFisico(FST_PASANDO_CANALON);
        m.estado = MOV_TERMINADO;
    }

    // The horizontal advance a tick of a flight from the pass point to the ground point.
    static float Avance(const DatosVentana& w, int32_t frames)
    {
        const float dx = w.salida.x - w.puntoSuelo.x;
        const float dy = w.salida.y - w.puntoSuelo.y;
        return (std::sqrt(dx * dx + dy * dy) - RECORTE_VUELO) / (static_cast<float>(frames) + 3.0f - 0.3f);
    }

    // The progress, its slow start and the pull of a flight begun with `frames` frames.
    static void IniciaVuelo(MotorPeaton& m, const DatosVentana& w, int32_t frames)
    {
        m.avanceVuelo = Avance(w, frames);
        m.arranqueLento = m.avanceVuelo > UMBRAL_ARRANQUE_LENTO ? 1 : 0;
        m.progresoVuelo = 0.0f;
    }

    // A body landing from a flight: a splash into the shallows, a thud anywhere else, and the
    // spray of a jump into water.
    static void SuenaAterrizaje(MotorPeaton& m)
    {
        PoligonoMapa* p = m.destino.poligono;
        if (p == nullptr) return;
        const bool orilla = p->tipoTerreno == TERRENO_ORILLA;
        const int32_t grupo = m.bicho->GetBandoActual() != BANDO_ALIADO ? 2 : 1;
        ReproduceSonido(CodigoCuatroLetras(orilla ? "NDR4" : "SAHI"), m.destino.destino, GetEscenarioDePoligono(p),
                        grupo, nullptr, VOLUMEN_ATERRIZAJE_VENTANA);
        if (orilla) m.SalpicaEnAgua(m.destino.destino, p);
        if (IsTerrenoAgua(p->tipoTerreno)) Rocia(m.bicho, m.destino.destino, p);
    }

    // The spray of a jump into water, handed to the world; one it refuses is deleted.
    static void Rocia(Bicho* b, const Vector3D& punto, PoligonoMapa* p)
    {
        auto* rocio = new (std::nothrow) EfectoSalpicadura();
        if (rocio == nullptr) return;
        GELibreriaGrafica* libreria = LibreriaEfectos();
        const int32_t primera =
            libreria != nullptr ? libreria->BuscaIndiceImagen(EfectoSalpicadura::IMAGEN_SALPICADURA) : -1;
        if (rocio->Crea(b, &punto, p, libreria, EfectoSalpicadura::ORDEN_SALPICADURA, primera,
                        EfectoSalpicadura::FRAMES_SALPICADURA, EfectoSalpicadura::MODO_SALPICADURA,
                        EfectoSalpicadura::PASO_VIDA_SALPICADURA) != 0) {
            delete rocio;
            return;
        }
        rocio->Inicia();
        EntregaEfectoAnimadoMundo(rocio);
    }

    // The hanging height on a cable at a point: the cable's height there less `alturaNormal`.
    static float AlturaColgado(const MotorPeaton& m, const Cable* cable, const Vector3D& punto)
    {
        Vector3D enCable = punto;
        cable->GetAltura(enCable, false);
        return enCable.z - m.alturaNormal;
    }

    // One tick of a flight: a body thrown out (state 21) or the run-up jump (state 121).
    static void Vuela(MotorPeaton& m, bool impulso);

    // The layer-4 code on the window's ladder: 12 when the ladder's variant byte is set, else 11.
    static int32_t CodigoEnEscala(const MotorPeaton& m)
    {
        return EscalaPeaton::Soportes().IsVarianteEscala(m.escalaEnUso) ? escala_peaton::QUIETO_SABANA
                                                                        : escala_peaton::QUIETO_ESCALA;
    }

    // Still on the window's ladder once climbed out onto it, ready to climb down, counted on it.
    static void QuedaEnEscala(MotorPeaton& m)
    {
        m.SetEstado(EP_ESCALA_QUIETO);
        m.movimientoLibre = 0;
        m.estado = MOV_TERMINADO;
        m.subiendoGarfio = 0;
        // The grab point and the climb's targets for going down, from the ladder's edge unless
        // the ladder hangs from a window.
        const DatosEscalaMotor* d = EscalaPeaton::Datos(m);
        if (d != nullptr) m.tramoEscala = d->tramo;
        if (d != nullptr && ((d->colgadaDeVentana && d->ventana != nullptr) || d->tramo != nullptr))
            EscalaPeaton::CalculaPuntoAgarre(m, false);
        m.bicho->SetVelocidadAnimacion(VELOCIDAD_ANIMACION_ESCALA);
        m.bicho->QuitaPosAnimMotor();
        EscalaPeaton::Anade(m, OCUPANTES_QUIETOS);
    }
};

// ---- The operations -------------------------------------------------------------------------------

bool MotorPeaton::SaltaPorVentana(Bicho* ventana)
{
    if (FamiliaVentana::Empieza(*this, ventana) == nullptr) return false;
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 0;
    cableEnUso = nullptr;
    FamiliaVentana::Coloca(*this, ventana->GetPosicion(), ventana->GetPoligono(), ventana->GetAngulo() + MEDIA_VUELTA,
                           nullptr);
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_VENTANA_SALTO_T1, -1);
    return true;
}

bool MotorPeaton::SaltaPorVentana2(Bicho* ventana)
{
    const DatosVentana* d = FamiliaVentana::Empieza(*this, ventana);
    if (d == nullptr) return false;
    if (d->canalon == nullptr || d->inicioSaltoDado == 0) {
        FinalizaMovimiento();
        return false;
    }
    // Beyond the jump start point, out of the window by the take-off's own reach.
    Vector3D punto;
    PoligonoMapa* suelo = nullptr;
    uint32_t fuera = 0;
    if (!GetPosUsoVentana(ventana, bicho, MODO_APROX_VENTANA_DELANTE, &punto, &suelo, &fuera)) {
        FinalizaMovimiento();
        return false;
    }
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 1;
    cableEnUso = d->canalon;
    FamiliaVentana::Coloca(*this, punto, suelo, fuera, nullptr);
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_VENTANA_SALTO_T1, ANIM_SALTO_VENTANA_T1);
    return true;
}

void MotorPeaton::SalPorVentana(Bicho* ventana)
{
    const DatosVentana* d = FamiliaVentana::Empieza(*this, ventana);
    if (d == nullptr) return;
    if (d->cable == nullptr || d->inicioSaltoDado == 0) {
        FinalizaMovimiento();
        return;
    }
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 1;
    cableEnUso = d->cable;
    const PosMundo& fija = d->inicioSalto;
    FamiliaVentana::Coloca(*this, Vector3D{fija.x, fija.y, AlturaEn(fija.poligono, fija.x, fija.y, fija.z)},
                           fija.poligono, ventana->GetAngulo() + MEDIA_VUELTA, nullptr);
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_VENTANA_CRUZANDO_T1, -1);
}

bool MotorPeaton::SalDeVentanaAEscala(Bicho* ventana)
{
    const DatosVentana* d = FamiliaVentana::Empieza(*this, ventana);
    if (d == nullptr) return false;
    // A ladder that publishes no record cannot be climbed onto.
    if (d->escala == nullptr || d->inicioSaltoDado == 0 ||
        EscalaPeaton::Soportes().GetDatosEscala(d->escala) == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 1;
    escalaEnUso = d->escala;
    Bicho* dueno = d->dueno != nullptr ? d->dueno : ventana;
    FamiliaVentana::Coloca(*this, dueno->GetPosicion(), dueno->GetPoligono(), dueno->GetAngulo() + MEDIA_VUELTA,
                           nullptr);
    ventanaAEscala = 1;
    movimientoLibre = 0;
    FamiliaVentana::Entra(*this, EP_VENTANA_A_ESCALA_T1, ANIM_SALIR_VENTANA_A_ESCALA_T1);
    return true;
}

bool MotorPeaton::ColarsePorVentana(Bicho* ventana)
{
    const DatosVentana* d = FamiliaVentana::Empieza(*this, ventana);
    if (d == nullptr) return false;
    if (d->colarse == 0) {
        FinalizaMovimiento();
        return false;
    }
    ventanaEnUso = ventana;
    const Vector3D& v = ventana->GetPosicion();
    FamiliaVentana::Coloca(*this, Vector3D{v.x, v.y, AlturaEn(ventana->GetPoligono(), v.x, v.y, v.z)},
                           ventana->GetPoligono(), ventana->GetAngulo() + MEDIA_VUELTA, nullptr);
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_VENTANA_COLANDOSE_T1, ANIM_COLARSE_VENTANA_T1);
    return true;
}

void MotorPeaton::SaltaBaranda()
{
    if (inmovilizado) return;
    finPendiente = 0;
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (!IsEnBarandaSobreTransitable() || !IsSueloPermitido(suelo) || (suelo->flags & POLIGONO_ALAMBRADA) != 0) {
        FinalizaMovimiento();
        return;
    }
    QuitaAnimacionMotor();
    if (Cable* canalon = CanalonEnUso()) canalon->QuitaBicho(bicho);
    OlvidaCanalon();
    velocidadVertical = -1.0f;
    // Lowered at once, then falling.
    Vector3D punto = bicho->GetPosicion();
    punto.z -= CAIDA_CANALON;
    bicho->SetPosicion(punto, suelo, bicho->GetAngulo());
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    velocidad = Punto2D{};
    FamiliaVentana::Cae(*this);
    estado = MOV_EN_CURSO;
    peticion.Aplica();
}

bool MotorPeaton::IsEnBarandaSobreTransitable()
{
    const PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    return actividad == ACT_CANALON && suelo != nullptr && suelo->IsTransitable();
}

bool MotorPeaton::SaltaDesdeBaranda(Bicho* ventana)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    SalDeEstado();
    // The window entered is the one the given window's linked window links back to.
    Bicho* entrada = RegistroVentana(ventana) != nullptr ? VentanaDestino(ventana) : nullptr;
    if (bicho == nullptr || actividad != ACT_CANALON || RegistroVentana(entrada) == nullptr ||
        IsVentanaEnUso(ventana)) {
        FinalizaMovimiento();
        return false;
    }
    ventanaEnUso = entrada;
    salidaVentanaAElemento = 0;
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_CANALON_A_VENTANA, -1);
    return true;
}

bool MotorPeaton::IsInmovilizadoConsulta(int32_t /*ignorado*/)
{
    if (!inmovilizado) finPendiente = 0;
    return inmovilizado != 0;
}

// ---- Through the window, tick by tick -----------------------------------------------------------

void MotorPeaton::PasoVentanaSaltoT1()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const PosMundo* punto = &d->puntoSalto;
    if (salidaVentanaAElemento) {
        SetEstado(EP_VENTANA_SALTO_T2_B);
        PonAnimacionMotor(ANIM_SALTO_VENTANA_T2, -1);
        punto = &d->puntoCanalon;
    } else {
        SetEstado(EP_VENTANA_SALTO_T2);
        cuentaAnimacion = 1;
    }
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Coloca(*this, Punto(*punto), punto->poligono, d->angulo, ventanaEnUso);
}

void MotorPeaton::PasoVentanaSaltoT2()
{
    if (--cuentaAnimacion > 0) return;
    Vector3D avance;
    bicho->GetDesplazamientoAnimacion(ANIM_SALTO_VENTANA_T2, avance);
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(destino.angulo));
    destino.destino.x += std::cos(rumbo) * avance.y;
    destino.destino.y += std::sin(rumbo) * avance.y;
    destino.destino.z += avance.z;
    if (avance.y != 0.0f) destino.poligono = PoligonoHacia(bicho, destino.destino);
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    FamiliaVentana::AterrizaOCae(*this, false);
}

void MotorPeaton::PasoVentanaSaltoT2B()
{
    // A character made helpless in the air reaches the gutter at once.
    if (--cuentaAnimacion > 0 && !inmovilizado) return;
    Cable* canalon = cableEnUso;
    if (canalon == nullptr || canalon->numNodos < 2 || canalon->nodos.size() < 2) {
        FinalizaMovimiento();
        return;
    }
    // The character's point projected on the gutter's first-to-last line, kept within its ends.
    const NodoCable& a = canalon->nodos.front();
    const NodoCable& b = canalon->nodos[static_cast<size_t>(canalon->numNodos - 1)];
    const Vector3D& p = bicho->GetPosicion();
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    const float t = l2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
    Vector3D punto{a.x + t * dx, a.y + t * dy, p.z};
    punto.z = FamiliaVentana::AlturaColgado(*this, canalon, punto);
    FamiliaVentana::Cuelga(*this, canalon, punto, PoligonoHacia(bicho, punto));
}

void MotorPeaton::PasoVentanaCruzandoT1()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetEstado(EP_VENTANA_CRUZANDO_T2);
    tipoEspecial = ESPECIAL_VENTANA;
    peticion.PonBase(CODIGO_CABLE);
    cuentaAnimacion = 1;
    FamiliaVentana::Coloca(*this, Punto(d->salida), d->salida.poligono, d->angulo, ventanaEnUso);
}

void MotorPeaton::PasoVentanaCruzandoT2()
{
    if (--cuentaAnimacion > 0) return;
    Cable* cable = cableEnUso;
    if (cable == nullptr || cable->numNodos < 2 || cable->nodos.size() < 2) {
        FinalizaMovimiento();
        return;
    }
    // Onto the cable at its end nearer to the character (the first when both are as near),
    // facing along it, stopped.
    const NodoCable& primero = cable->nodos.front();
    const NodoCable& ultimo = cable->nodos[static_cast<size_t>(cable->numNodos - 1)];
    const Vector3D& p = bicho->GetPosicion();
    const float d0 = (p.x - primero.x) * (p.x - primero.x) + (p.y - primero.y) * (p.y - primero.y);
    const float d1 = (p.x - ultimo.x) * (p.x - ultimo.x) + (p.y - ultimo.y) * (p.y - ultimo.y);
    const bool alPrimero = !(d1 < d0);
    const NodoCable& extremo = alPrimero ? primero : ultimo;
    const NodoCable& otro = alPrimero ? ultimo : primero;
    haciaPrimerNodo = alPrimero ? 0 : 1;
    const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(otro.x - extremo.x, otro.y - extremo.y));
    anguloDestino = rumbo;
    bicho->SetAngulo(rumbo);
    Vector3D punto{extremo.x, extremo.y, extremo.z};
    punto.z = FamiliaVentana::AlturaColgado(*this, cable, punto);
    PoligonoMapa* poligono = PoligonoHacia(bicho, punto);
    destino.destino = punto;
    destino.poligono = poligono != nullptr ? poligono : bicho->GetPoligono();
    destino.angulo = rumbo;
    destino.pasoAngulo = 0;
    cable->AnadeBicho(bicho);
    SetEstado(EP_BARRA_QUIETO);
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_CABLE);
    PonAnimacionMotor(ANIM_PARAR_EN_BARRA, -1);
    bicho->SetEstadoFisico(FST_PASANDO_CABLE);
    movimientoLibre = 0;
    estado = MOV_TERMINADO;
    AplicaPaso();
}

void MotorPeaton::PasoVentanaColandoseT1()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetEstado(EP_VENTANA_COLANDOSE_T2);
    tipoEspecial = ESPECIAL_VENTANA;
    PonAnimacionMotor(ANIM_COLARSE_VENTANA_T2, -1);
    // Into a window at the height of the floor there; into a clone at the pass point's own.
    Vector3D punto = Punto(d->salida);
    if (d->esVentana != 0) punto.z = AlturaEn(d->salida.poligono, punto.x, punto.y, punto.z);
    FamiliaVentana::Coloca(*this, punto, d->salida.poligono, d->angulo, ventanaEnUso);
}

void MotorPeaton::PasoVentanaColandoseT2()
{
    if (--cuentaAnimacion > 0) return;
    FamiliaVentana::AterrizaOCae(*this, true);
}

void MotorPeaton::PasoVentanaAEscalaT1()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    if (ventanaAEscala) {
        FamiliaVentana::Coloca(*this, Punto(d->entradaEscala), d->entradaEscala.poligono, d->anguloEscala,
                               ventanaEnUso);
    } else {
        FamiliaVentana::Coloca(*this, Punto(d->salida), d->salida.poligono, d->angulo, ventanaEnUso);
    }
    SetEstado(EP_VENTANA_A_ESCALA_T2);
    peticion.PonBase(FamiliaVentana::CodigoEnEscala(*this));
    bicho->SetEstadoFisico(FST_ESCALANDO);
    PonAnimacionMotor(ANIM_SALIR_VENTANA_A_ESCALA_T2, -1);
    // Shown raised by the climb out until the ladder takes over.
    Vector3D subida;
    bicho->GetDesplazamientoAnimacion(ANIM_SALIR_VENTANA_A_ESCALA_T2, subida);
    Vector3D mostrada = bicho->GetPosicion();
    mostrada.z += subida.z;
    bicho->SetPosAnimMotor(mostrada);
    ventanaAEscala = 0;
}

void MotorPeaton::PasoVentanaAEscalaT2()
{
    if (--cuentaAnimacion > 0) return;
    QuitaAnimacionMotor();
    peticion.PonCapa2(0);
    peticion.PonBase(FamiliaVentana::CodigoEnEscala(*this));
    FamiliaVentana::QuedaEnEscala(*this);
}

// ---- Hanging from the gutter ----------------------------------------------------------------------

void MotorPeaton::PasoCanalonEnganchando()
{
    if (--cuentaAnimacion > 0) return;
    Cable* canalon = cableEnUso;
    if (canalon == nullptr) {
        FinalizaMovimiento();
        return;
    }
    Vector3D punto = bicho->GetPosicion();
    punto.z = FamiliaVentana::AlturaColgado(*this, canalon, punto);
    FamiliaVentana::Cuelga(*this, canalon, punto, bicho->GetPoligono());
}

// No operation enters it.
void MotorPeaton::PasoCanalon107() {}

void MotorPeaton::PasoCanalonAVentana()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    // Back inside, the character no longer hangs from the gutter: an electrified gutter must not
    // reach it there.
    if (Cable* canalon = CanalonEnUso()) canalon->QuitaBicho(bicho);
    OlvidaCanalon();
    FamiliaVentana::Coloca(*this, Punto(d->salida), d->salida.poligono, d->angulo, ventanaEnUso);
    QuitaAnimacionMotor();
    actividad = ACT_LIBRE;
    bicho->SetEstadoFisico(FST_ANDANDO);
    PonEstadoFinalizando();
    PideAnimacionReposo();
}

// ---- Flights out of a window ----------------------------------------------------------------------

void MotorPeaton::SaltaAObjeto(Bicho* ventana)
{
    // A body is helpless: there is no test of the freeze.
    finPendiente = 0;
    const DatosVentana* d = RegistroVentana(ventana);
    if (bicho == nullptr || d == nullptr || ((d->banderas & BANDERA_VENTANA_IMPULSO) == 0 && d->esVentana != 0)) {
        estado = MOV_BLOQUEADO;
        return;
    }
    ventanaEnUso = ventana;
    // Out on the other side, where the linked window stands.
    Bicho* otra = d->enlazada != nullptr ? d->enlazada : ventana;
    FamiliaVentana::Coloca(*this, otra->GetPosicion(), otra->GetPoligono(), otra->GetAngulo(), ventana);
    velocidad = Punto2D{};
    velocidadVertical = -3.0f;
    estado = MOV_EN_CURSO;
    const DatosVentana* w = d->esVentana != 0 ? RegistroVentana(VentanaDestino(ventana)) : nullptr;
    if (w != nullptr) {
        SetEstado(EP_CUERPO_LANZADO_VENTANA);
        const float caida = std::fabs(w->puntoSuelo.z - w->salida.z);
        cuentaAnimacion = caida >= DESCENSO_VUELO_LARGO ? 8 : (caida >= DESCENSO_VUELO_MEDIO ? 5 : 1);
        FamiliaVentana::IniciaVuelo(*this, *w, cuentaAnimacion);
    } else {
        arranqueLento = 0;
        progresoVuelo = 0.0f;
        cuentaAnimacion = 5;
        pasoSuavizado = 0;
        SetEstado(EP_CUERPO_CAYENDO_VENTANA);
    }
    tipoEspecial = ESPECIAL_VUELO;
    bicho->SetEstadoFisico(FST_CAYENDO);
    peticion.PonCapa2(0);
    peticion.Aplica();
}

void MotorPeaton::SaltaPorVentanaConImpulso(Bicho* ventana)
{
    if (inmovilizado) return;
    finPendiente = 0;
    const DatosVentana* d = RegistroVentana(ventana);
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr) return;
    if ((d->banderas & BANDERA_VENTANA_IMPULSO) == 0) {
        FinalizaMovimiento();
        return;
    }
    salidaVentanaAElemento = 0;
    ventanaEnUso = ventana;
    tipoEspecial = ESPECIAL_VENTANA;
    FamiliaVentana::Entra(*this, EP_VENTANA_SALTO_LARGO_T1, ANIM_SALTO_VENTANA_T1);
    // The take-off ends where the animation marks the jump, when it marks it within its frames.
    const int32_t marca = bicho->GetFrameEventoAnimacion(ANIM_SALTO_VENTANA_T1, "FRAME_SALTO_IMPULSO");
    if (marca > 0 && marca < cuentaAnimacion) cuentaAnimacion = marca;
}

void MotorPeaton::PasoVentanaSaltoLargoT1()
{
    if (--cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const Vector3D paso = Punto(d->salida);
    const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(d->puntoSuelo.x - paso.x, d->puntoSuelo.y - paso.y));
    FamiliaVentana::Coloca(*this, Vector3D{paso.x, paso.y, paso.z - BAJADA_IMPULSO}, d->salida.poligono, rumbo,
                           ventanaEnUso);
    SetEstado(EP_VENTANA_SALTO_IMPULSO);
    tipoEspecial = ESPECIAL_VENTANA;
    PonAnimacionMotor(ANIM_SALTA_VENTANA_IMPULSO, -1);
    if (Animador* animador = bicho->GetAnimador()) animador->SetFrameManual(0.0f);
    FamiliaVentana::IniciaVuelo(*this, *d, cuentaAnimacion);
    velocidadVertical = -2.0f;
}

void MotorPeaton::PasoCuerpoLanzadoVentana() { FamiliaVentana::Vuela(*this, false); }

void MotorPeaton::PasoVentanaSaltoImpulso() { FamiliaVentana::Vuela(*this, true); }

void FamiliaVentana::Vuela(MotorPeaton& m, bool impulso)
{
    Bicho* yo = m.bicho;
    const DatosVentana* w = RegistroVentana(impulso ? m.ventanaEnUso : VentanaDestino(m.ventanaEnUso));
    if (w == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    // The progress drives the frame of the flight's animation.
    const int32_t animacion = impulso ? ANIM_SALTA_VENTANA_IMPULSO : ANIM_EXPLOSION_0;
    const float ultimo = static_cast<float>(std::max(yo->GetFramesAnimacion(animacion) - 1, 1));
    const float valor = m.progresoVuelo / ultimo;
    if (Animador* animador = yo->GetAnimador()) animador->SetFrameManual(impulso ? std::min(valor, 1.0f) : valor);
    const bool lento = m.arranqueLento && m.progresoVuelo < LIMITE_ARRANQUE_LENTO;
    m.progresoVuelo += lento ? PROGRESO_LENTO : PROGRESO_NORMAL;

    // Along the heading, losing height; a body never sinks under the floor it passes over.
    const Vector3D& p = yo->GetPosicion();
    const float rumbo = UnidadesARadianes(static_cast<int32_t>(yo->GetAngulo()));
    Vector3D paso{p.x + std::cos(rumbo) * m.avanceVuelo, p.y + std::sin(rumbo) * m.avanceVuelo,
                  p.z + m.velocidadVertical};
    PoligonoMapa* poligono = nullptr;
    if (impulso) {
        poligono = PoligonoHacia(yo, paso);
    } else if (const PoligonoMapa* suelo = yo->GetPoligono(); suelo != nullptr && suelo->geometria != nullptr) {
        poligono = suelo->geometria->GetPoligonoBajoPunto(paso.x, paso.y, paso.z);
        if (poligono == nullptr) poligono = suelo->geometria->GetPoligonoEncima(paso.x, paso.y, paso.z);
        if (poligono != nullptr) paso.z = std::max(poligono->GetAlturaEn(paso.x, paso.y), paso.z);
    }
    paso.z = std::max(paso.z, w->puntoSuelo.z - MARGEN_SUELO_VUELO);
    m.velocidadVertical -= TIRON_VUELO;
    m.destino.destino = paso;
    m.destino.poligono = poligono != nullptr ? poligono : yo->GetPoligono();
    m.AplicaPaso();
    if (static_cast<float>(m.cuentaAnimacion) > m.progresoVuelo) return;

    // The flight is over: onto the ground point, or falling the rest of the way.
    m.destino.destino = Punto(w->puntoSuelo);
    m.destino.poligono = w->puntoSuelo.poligono;
    m.pasoSuavizado = 0;
    m.velocidad = Punto2D{};
    m.velocidadVertical = 0.0f;
    Vector3D& llegada = m.destino.destino;
    const float suelo = AlturaEn(m.destino.poligono, llegada.x, llegada.y, llegada.z);
    const bool aterriza = !(suelo + MARGEN_SUELO < llegada.z);
    if (impulso && aterriza) {
        m.actividad = ACT_LIBRE;
        m.PonAnimacionMotor(ANIM_SALTO_BARANDA_T4, 0);
        yo->SetEstadoFisico(FST_ANDANDO);
        llegada.z = suelo;
        m.PonEstadoFinalizando();
    } else if (impulso) {
        Cae(m);
        m.velocidadVertical = 0.0f;
    } else if (aterriza) {
        SuenaAterrizaje(m);
        llegada.z = suelo;
        m.poligonoAterrizaje = nullptr;
        m.estado = MOV_TERMINADO;
        m.PonEstadoNormal();
    } else {
        m.SetEstado(EP_CUERPO_CAYENDO_VENTANA);
    }
    m.AplicaPaso();
    m.ColocaEnDestino();
}

void MotorPeaton::PasoCuerpoCayendoVentana()
{
    // The free fall, but on the floor the body stands on now.
    destino.dx = velocidad.x * 0.8f;
    destino.dy = velocidad.y * 0.8f;
    const Vector3D p = bicho->GetPosicion();
    destino.destino = Vector3D{p.x + destino.dx, p.y + destino.dy, p.z + velocidadVertical};
    velocidadVertical -= 3.0f;
    destino.poligono = bicho->GetPoligono();
    poligonoAterrizaje = nullptr;
    bichoBloqueador = nullptr;
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        if (Bicho* otro = bichoBloqueador) {
            // Beside the creature in the way, or an impact where the body is.
            const PoligonoMapa* suelo = bicho->GetPoligono();
            const int32_t tipo = suelo != nullptr && suelo->tipoTerreno >= TERRENO_AGUA ? 2 : 4;
            const Vector3D& o = otro->GetPosicion();
            const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(p.x - o.x, p.y - o.y));
            Vector3D libre;
            PoligonoMapa* poligonoLibre = nullptr;
            if (!BuscaPuntoAproximacionBicho(otro, bicho, &libre, &poligonoLibre, tipo, nullptr, false, rumbo) ||
                poligonoLibre == nullptr) {
                DescImpacto descriptor;
                descriptor.Inicializa(PLANTILLA_IMPACTO_BLOQUEO);
                ImpactoBicho impacto;
                impacto.fuente = bicho;
                impacto.descriptor = &descriptor;
                impacto.x = p.x;
                impacto.y = p.y;
                impacto.z = p.z;
                impacto.poligono = bicho->GetPoligono();
                bicho->RecibeEvento(EVENTO_IMPACTO, &impacto);
                return;
            }
            libre.z = poligonoLibre->GetAlturaEn(libre.x, libre.y);
            bicho->SetPosicion(libre, poligonoLibre, bicho->GetAngulo());
        }
        PonEstadoNormal();
        estado = MOV_TERMINADO;
        return;
    }
    const float suelo = AlturaEn(destino.poligono, destino.destino.x, destino.destino.y, destino.destino.z);
    if (!(suelo < destino.destino.z)) {
        destino.destino.z = suelo;
        FamiliaVentana::SuenaAterrizaje(*this);
        estado = MOV_TERMINADO;
        PonEstadoNormal();
    }
    AplicaPaso();
}

// From the cable into a window nobody is using: the character stays on the cable's list (only the
// cable activity reads it) until it is placed elsewhere.
void MotorPeaton::PasaACable(Bicho* ventana)
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_BARRA || bicho == nullptr || RegistroVentana(ventana) == nullptr || IsVentanaEnUso(ventana)) {
        FinalizaMovimiento();
        return;
    }
    ventanaEnUso = ventana;
    salidaVentanaAElemento = 0;
    SetEstado(EP_VENTANA_CRUZADO);
    tipoEspecial = ESPECIAL_VENTANA;
    bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
    cuentaAnimacion = 1;
    estado = MOV_EN_CURSO;
}

void MotorPeaton::PasoVentanaCruzado()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const DatosVentana* d = RegistroVentana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    bicho->SetPosicion(Punto(d->salida), d->salida.poligono, d->angulo);
    bicho->SetApoyoObjeto(ventanaEnUso);
    actividad = ACT_LIBRE;
    bicho->SetEstadoFisico(FST_ANDANDO);
    PonEstadoFinalizando();
    PideAnimacionReposo();
    QuitaAnimacionMotor();
    estado = MOV_TERMINADO;
}
