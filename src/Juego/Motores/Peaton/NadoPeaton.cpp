// Swimming, diving and surfacing at a point: swimming where the character is or at a point of a
// scene, diving down into the underwater scene linked to the water, the rise back to the surface
// (optionally swimming on there), and the two searches for the water polygon at a point. The
// space under a water surface is a scene of its own, so going under and coming up move the
// character between scenes.
#include <cmath>

#include "Juego/Bichos/AproximacionBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t GIRO_SUBIDA = 119304647;  // 10 degrees a tick while rising
constexpr uint32_t GIRO_HACIA_SUPERFICIE = 35791394;  // 3 degrees a tick
constexpr uint32_t PASO_INCLINACION_BUCEO = 5965232;  // half a degree
constexpr float LLEGADA_SUPERFICIE2 = 4.0f;  // squared distance to the surface point
constexpr float ALTURA_MIN_BUCEO = 20.0f;  // a dive point stays this far above the floor
constexpr float PI = 3.1415927f;
constexpr float INCLINACION_CAIDA = 1.5706218f;  // a fall that goes under: the body upright
constexpr float INCLINACION_MAX_GRADOS = 70.0f;
constexpr float VELOCIDAD_INCLINACION_MAX = 2.0f;
constexpr int32_t CAPA_BUCEO_LENTO = 43;
constexpr int32_t BASE_BUCEO = 9;
constexpr int32_t PATRON_APROXIMACION_AGUA = 2;  // the approach search over water floor

// The water-surface height of scene `escena` at the point; 1e8 where there is none.
float ZSuperficie(int32_t escena, const PoligonoMapa* poligono, const Vector3D& punto)
{
    ListaEscenarios* lista = GetEscenariosMundoEnCurso();
    const Escenario* e =
        lista != nullptr && escena >= 0 && escena < lista->GetNumEscenarios() ? lista->GetEscenario(escena) : nullptr;
    return e != nullptr ? e->GetZSuperficie(poligono, punto) : 1e8f;
}

// The smoothed diving pitch for a vertical speed: 70 degrees x sin(v pi / 4), v held to -2..2.
float InclinacionSuavizada(float anterior, float vz)
{
    const float v = std::fmax(-VELOCIDAD_INCLINACION_MAX, std::fmin(VELOCIDAD_INCLINACION_MAX, vz));
    const float objetivo = INCLINACION_MAX_GRADOS * std::sin(v * PI / 4.0f) * PI / 180.0f;
    return 0.1f * objetivo + 0.9f * anterior;
}

// Whether `b` lies on the same side of `a` as `c` does (or on it).
bool MismoLado(float referencia, float paso, float actual)
{
    return (referencia - paso >= 0.0f) == (referencia - actual >= 0.0f);
}

}  // namespace

// ---- The water tests -------------------------------------------------------------------------

// Walking or swimming (gaits 1 to 3), diving normally, riding or in a cabin; `conMontado` false
// leaves the riders out (swimming cannot be taken while riding).
static bool PuedeEstarEnAgua(int32_t actividad, int32_t modoSuelo, int32_t modoBuceo, bool conMontado)
{
    return (actividad == ACT_LIBRE && modoSuelo >= 1 && modoSuelo <= 3) || (actividad == ACT_BUCEO && modoBuceo == 1) ||
           (conMontado && actividad == ACT_MONTADO) || actividad == ACT_HABITACULO;
}

PoligonoMapa* MotorPeaton::GetPoligonoAguaEn(const Vector3D& punto, int32_t escena)
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    if (g == nullptr) return nullptr;
    PoligonoMapa* p = g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z);
    if (p == nullptr) p = g->GetPoligonoEncima(punto.x, punto.y, punto.z);
    if (p == nullptr || !PuedeEstarEnAgua(actividad, modoSuelo, modoBuceo, true)) return nullptr;
    return EsPoligonoAgua(p) ? p : nullptr;
}

PoligonoMapa* MotorPeaton::GetPoligonoNadoEn(Vector3D& punto, int32_t escena)
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    PoligonoMapa* p = g != nullptr ? g->GetPoligonoSueloEnPunto(punto.x, punto.y) : nullptr;
    if (p == nullptr) return nullptr;
    const bool agua = EsPoligonoAgua(p);
    if (agua && PuedeEstarEnAgua(actividad, modoSuelo, modoBuceo, true)) return p;
    // A point inside a boat or another solid on the water: the water beside it.
    PoligonoMapa* resultado = p;
    ReferenciaSolido* ocupante = p->BuscaOcupanteEnPunto(punto);
    if (ocupante != nullptr && ocupante->GetBicho() != nullptr && bicho != nullptr) {
        Vector3D junto;
        PoligonoMapa* poligonoJunto = nullptr;
        if (BuscaPuntoAproximacionBicho(static_cast<Bicho*>(ocupante->GetBicho()), bicho, &junto, &poligonoJunto,
                                        PATRON_APROXIMACION_AGUA, nullptr, false, bicho->GetAngulo())) {
            punto.x = junto.x;
            punto.y = junto.y;
            if (EsPoligonoAgua(poligonoJunto)) return poligonoJunto;
            resultado = poligonoJunto;
        }
    }
    return agua ? resultado : nullptr;
}

PoligonoMapa* MotorPeaton::PuedeEmerger(const Vector3D* punto, int32_t escena)
{
    if (punto == nullptr) return nullptr;
    Vector3D copia = *punto;
    return GetPoligonoNadoEn(copia, escena);
}

PoligonoMapa* MotorPeaton::PuedeSumergirse(const Vector3D* punto, int32_t escena)
{
    return punto != nullptr ? GetPoligonoAguaEn(*punto, escena) : nullptr;
}

// ---- Swimming ----------------------------------------------------------------------------------

void MotorPeaton::VerificaPostura()
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || !PuedeEstarEnAgua(actividad, modoSuelo, modoBuceo, false) || !EsPoligonoAgua(suelo)) {
        FinalizaMovimiento();
        return;
    }
    if (!EntraANadar(bicho->GetPosicion(), suelo)) return;
    peticion.Aplica();
    MarcaLlegado();
}

void MotorPeaton::Emerge(const Vector3D* punto, int32_t escena)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    Vector3D p = punto != nullptr ? *punto : Vector3D{};
    PoligonoMapa* agua = punto != nullptr ? GetPoligonoNadoEn(p, escena) : nullptr;
    if (agua == nullptr) {
        FinalizaMovimiento();
        return;
    }
    // A change to swimming that was refused stays refused.
    if (!EntraANadar(p, agua)) return;
    peticion.Aplica();
    MarcaLlegado();
}

// ---- Diving -----------------------------------------------------------------------------------

void MotorPeaton::Sumerge(const Vector3D* punto, int32_t escena, int32_t vz)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    PoligonoMapa* agua = punto != nullptr ? GetPoligonoAguaEn(*punto, escena) : nullptr;
    if (agua == nullptr) {
        FinalizaMovimiento();
        return;
    }
    Vector3D p = *punto;
    const float suelo = agua->GetAlturaEn(p.x, p.y);
    if (p.z - suelo < ALTURA_MIN_BUCEO) p.z = suelo + ALTURA_MIN_BUCEO;
    PonBuceandoEnPoligono(p, agua, bicho->GetAngulo(), static_cast<float>(vz));
    peticion.Aplica();
    MarcaLlegado();
}

void MotorPeaton::PonBuceandoEnPoligono(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, float vz)
{
    if (bicho == nullptr) return;
    bicho->QuitaPosAnimForzada();
    peticion.PonCapa2(CAPA_BUCEO_LENTO);
    peticion.PonBase(BASE_BUCEO);
    pasoInclinacionBuceo = PASO_INCLINACION_BUCEO;
    modoBuceo = 1;
    estadoFisicoDestino = FST_BUCEANDO;
    IniciaTransicionPostura();
    AplicaPostura();
    destino.angulo = angulo;
    destino.destino = punto;
    destino.poligono = poligono;
    bicho->SetPosicion(punto, poligono, angulo);
    SetEstado(EP_BUCEANDO);
    PonCapasBuceo();
    velocidadVertical = vz;
    if (vz < 0.0f) inclinacionBuceo = PI;
    bicho->SetGiroModelo(static_cast<uint32_t>(RadianesAUnidades(inclinacionBuceo)));
    TerminaActividad();
}

void MotorPeaton::PonBuceandoAlCaer(const Vector3D& punto, PoligonoMapa* poligono, uint32_t angulo, float vz)
{
    if (bicho == nullptr) return;
    bicho->QuitaPosAnimForzada();
    peticion.PonCapa2(0);
    peticion.PonBase(BASE_BUCEO);
    actividad = ACT_BUCEO;
    modoBuceo = 1;
    movimientoLibre = 0;
    bicho->SetEstadoFisico(FST_BUCEANDO);
    pasoInclinacionBuceo = PASO_INCLINACION_BUCEO;
    destino.destino = punto;
    destino.poligono = poligono;
    bicho->SetPosicion(punto, poligono, angulo);
    SetEstado(EP_BUCEO_PARANDO);
    velocidadVertical = vz;
    if (vz < 0.0f) {
        inclinacionBuceo = caidaDeCabeza ? -INCLINACION_CAIDA : INCLINACION_CAIDA;
        bicho->SetGiroModelo(static_cast<uint32_t>(RadianesAUnidades(inclinacionBuceo)));
    }
    SetReglaSuelo(REGLA_BUCEANDO);
}

// ---- Surfacing ---------------------------------------------------------------------------------

bool MotorPeaton::EmergeDirecto(const Vector3D* punto, int32_t escena)
{
    if (punto == nullptr) {
        if (!inmovilizado) FinalizaMovimiento();
        return false;
    }
    NadaHaciaSuperficie(*punto, true, escena);
    return estado != MOV_BLOQUEADO;
}

void MotorPeaton::EmergeEnSitio()
{
    ListaEscenarios* lista = GetEscenariosMundoEnCurso();
    if (bicho == nullptr || lista == nullptr) return;
    const int32_t escena = bicho->GetEscenario();
    if (escena < 0 || escena >= lista->GetNumEscenarios()) return;
    const Vector3D& p = bicho->GetPosicion();
    const Vector3D punto{p.x, p.y, ZSuperficie(escena, bicho->GetPoligono(), p)};
    NadaHaciaSuperficie(punto, false, escena);
}

// The change to swimming at the end of a rise; the interface mark of a dive that went under waits
// for it. Whether it swims.
static bool EntraAlEmerger(MotorPeaton& m, Bicho& b, uint8_t& marca, const Vector3D& punto, PoligonoMapa* p)
{
    if (!m.EntraANadar(punto, p)) return false;
    if (marca) {
        b.SetMarcaInterfaz(1);
        marca = 0;
    }
    return true;
}

void MotorPeaton::NadaHaciaSuperficie(const Vector3D& punto, bool entrar, int32_t escena)
{
    if (inmovilizado || bicho == nullptr) return;
    finPendiente = 0;
    entrarAlEmerger = entrar ? 1 : 0;
    puntoEmerger = punto;
    poligonoEmerger = GetPoligonoNadoEn(puntoEmerger, escena);
    if (poligonoEmerger == nullptr) {
        FinalizaMovimiento();
        return;
    }
    puntoEmerger.z = poligonoEmerger->GetAlturaEn(puntoEmerger.x, puntoEmerger.y);
    const Vector3D& p = bicho->GetPosicion();
    posReferencia = p;
    posReferencia.z = ZSuperficie(GetIndiceEscenarioPoligono(bicho->GetPoligono()), poligonoEmerger, puntoEmerger);
    if (FlagsEstado() & EPF_ANIMACION_PROPIA) QuitaAnimacionMotor();
    velocidadMarcha = bicho->GetVelocidadBucear();
    velocidadGiro = GIRO_HACIA_SUPERFICIE;
    const float dx = p.x - posReferencia.x;
    const float dy = p.y - posReferencia.y;
    const float dz = p.z - posReferencia.z;
    if (dx * dx + dy * dy + dz * dz > LLEGADA_SUPERFICIE2) {
        pasoSuavizado = 0;
        distanciaBuceo = 0.0f;
        zInicioBuceo = p.z;
        anguloDestino = bicho->GetAngulo();
        SetEstado(EP_EMERGIENDO);
        PonCapasBuceo();
        PonCodigoNadoAnimal();
        estado = MOV_EN_CURSO;
        return;
    }
    // Already at the surface.
    if (entrar && !EntraAlEmerger(*this, *bicho, marcaInterfazPendiente, puntoEmerger, poligonoEmerger)) return;
    peticion.Aplica();
    MarcaLlegado();
}

void MotorPeaton::EmpiezaEmerger()
{
    SetEstado(EP_EMERGIENDO);
    PonCapasBuceo();
    PonCodigoNadoAnimal();
}

void MotorPeaton::PasoEmergiendo()
{
    if (bicho == nullptr) return;
    anguloDestino = bicho->GetAngulo();
    velocidadGiro = GIRO_SUBIDA;
    AvanzaGiro();
    PasoBuceoAPunto();
    if (!IsDestinoValido(&destino)) {
        FinalizaMovimiento();
        ActualizaTorsion();
        return;
    }
    const Vector3D& p = bicho->GetPosicion();
    const Vector3D& s = destino.destino;
    const Vector3D& r = posReferencia;
    const float d = (s.x - r.x) * (s.x - r.x) + (s.y - r.y) * (s.y - r.y) + (s.z - r.z) * (s.z - r.z);
    const bool sigue = s.z <= r.z && d >= LLEGADA_SUPERFICIE2 && MismoLado(r.x, s.x, p.x) && MismoLado(r.y, s.y, p.y) &&
                       MismoLado(r.z, s.z, p.z) && d >= destino.dx * destino.dx + destino.dy * destino.dy;
    if (sigue) {
        inclinacionBuceo = InclinacionSuavizada(inclinacionBuceo, velocidadVertical);
        bicho->SetGiroModelo(static_cast<uint32_t>(RadianesAUnidades(inclinacionBuceo)));
        AplicaGiro();
        AplicaPaso();
        PegaSombraAlSuelo();
        ActualizaTorsion();
        return;
    }
    AplicaGiro();
    AplicaPaso();
    const bool nada =
        !entrarAlEmerger || EntraAlEmerger(*this, *bicho, marcaInterfazPendiente, puntoEmerger, poligonoEmerger);
    if (nada) {
        peticion.Aplica();
        MarcaLlegado();
    }
    velocidadVertical = 0.0f;
    PegaSombraAlSuelo();
    ActualizaTorsion();
}
