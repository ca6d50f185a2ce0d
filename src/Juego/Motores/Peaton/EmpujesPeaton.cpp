// How the world pushes a character every tick: the heavier moving entities it touches push it out
// of their volumes and may run it over; the blasts whose parts reach it push it apart from their
// centres and kill it; at rest, it steps aside for the creatures of its own side pressing on it.
// Also three small requests from outside: the entity that pushes the character, forcing a door,
// and a wound.
#include <bit>
#include <cmath>
#include <cstring>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"
#include "data/Dificultad.h"

namespace {

constexpr float MISMO_PUNTO2 = 1.0000001e-6f;  // squared distance at which two points coincide
constexpr float MARGEN_VOLUMEN = 0.1f;
constexpr float HUNDIDO_ATROPELLO2 = 20.25f;  // squared depth inside a volume that runs a character over
constexpr float VELOCIDAD_ATROPELLO = 4.0f;
constexpr float VELOCIDAD_ATROPELLO_SIEMPRE = 1.6f;  // for the motors that always run over
constexpr float SEPARACION_CONTACTO = 0.1f;
constexpr int32_t CODIGO_CAPA3_DERRIBAR_PUERTA = 53;
constexpr int32_t PLANTILLA_IMPACTO_ATROPELLO = 10;  // the collision template
constexpr double GRADOS_A_BINARIO = 4294967296.0 / 360.0;
constexpr float PASO_APARTARSE = 1.6f;
constexpr float APARTARSE_MAXIMO2 = 3.0f;
constexpr float LIMITE_ALTURA_APARTARSE = 10.0f;
constexpr int32_t TICKS_SIN_CONTACTO = 3;  // the ready state lasts this long after the last touch

// Degrees to a binary angle: truncated toward zero, wrapped to 32 bits.
uint32_t GradosABinario(double grados)
{
    const double u = std::trunc(grados * GRADOS_A_BINARIO);
    if (!(std::fabs(u) < 9.0e18)) return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(u));
}

constexpr uint32_t DIEZ_GRADOS = 119304647u;  // 10 degrees

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

bool FiltroPisable(const PoligonoMapa* poligono, const void* /*datos*/)
{
    return MotorPeaton::IsPoligonoPisable(poligono);
}

Punto2D Direccion(uint32_t angulo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(angulo));
    return Punto2D{std::cos(r), std::sin(r)};
}

}  // namespace

// ---- Requests from outside -----------------------------------------------------------------------

void MotorPeaton::SincronizaDatoBicho()
{
    if (bicho != nullptr && bicho->GetEmpujador() != nullptr) empujador = bicho->GetEmpujador();
}

bool MotorPeaton::DerribaPuerta()
{
    if (indicadorPuerta) return true;
    indicadorPuerta = 1;
    PonAnimacionMotor(ANIM_DERRIBAR_PUERTA_T1, 0);
    if (bicho != nullptr) bicho->PonAnimacionCapa3(CODIGO_CAPA3_DERRIBAR_PUERTA);
    return false;
}

int32_t MotorPeaton::AbortaPorError(int32_t /*codigo*/)
{
    const int32_t dificultad = GetDificultadDatos();
    if (dificultad != 0) {
        caidoDeApoyo = 1;
        return dificultad;
    }
    FinalizaMovimiento();
    return static_cast<int32_t>(flags);
}

// ---- The pushes of the tick ----------------------------------------------------------------------

uint32_t MotorPeaton::AnguloNombre() const
{
    const char* nombre = bicho != nullptr ? bicho->GetNombre() : nullptr;
    if (nombre == nullptr || nombre[0] == '\0') return 0;
    const double n = static_cast<double>(std::strlen(nombre));
    const double c = static_cast<double>(static_cast<signed char>(nombre[0]));
    return GradosABinario(n * c * 13.0);
}

void MotorPeaton::GiraPorEmpuje(uint32_t angulo)
{
    if (bicho == nullptr) return;
    bicho->SetAngulo(angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

bool MotorPeaton::IsEmpujadoDesdeFuera() { return CalculaEmpujes(); }

bool MotorPeaton::CalculaEmpujes()
{
    numEmpujes = 0;
    empuje = Punto2D{};
    bool golpe = false;
    EmpujesPorBichos(golpe);
    EmpujesPorContactos(golpe);
    if (numEmpujes > 0) {
        empuje.x /= static_cast<float>(numEmpujes);
        empuje.y /= static_cast<float>(numEmpujes);
    }
    const ConsultasMision* mision = GetConsultasMision();
    const bool invulnerable =
        bicho != nullptr && bicho->GetBandoActual() == BANDO_ALIADO && mision != nullptr && mision->IsInvulnerable();
    if (inmovilizado || !golpe || invulnerable || (flags & PEATON_SIN_DERRIBOS) != 0) return numEmpujes > 0;
    if (empujador == nullptr) {
        // Thrown by the blast.
        PonMuereExplosion();
    } else {
        // Killed where it stands under the entity pushing it.
        SetEstado(EP_MUERE_SITIO);
        peticion.Limpia();
        animacionMuerte = ANIM_EXPLOSION_0;
        cuentaAnimacion = bicho != nullptr ? bicho->GetFramesAnimacion(animacionMuerte) : 0;
        PonAnimacionMotor(animacionMuerte, 0);
        ++cuentaAnimacion;
        inmovilizado = 1;
        flags |= PEATON_CAIDO;
        movimientoLibre = 0;
    }
    return numEmpujes > 0;
}

void MotorPeaton::EmpujesPorBichos(bool& golpe)
{
    if (bicho == nullptr) return;
    for (int32_t i = 0; i < contactosPasivos.GetCuenta(); ++i) {
        Bicho* o = contactosPasivos[i];
        Motor* suyo = o != nullptr ? o->GetMotor() : nullptr;
        if (suyo == nullptr || o->GetTipoColision() >= bicho->GetTipoColision()) continue;
        // Standing exactly where the other stands: first a unit step along the name angle, so
        // that the push has a direction.
        if (Distancia2(bicho->GetPosicion(), o->GetPosicion()) <= MISMO_PUNTO2) {
            const Vector3D& p = bicho->GetPosicion();
            const Punto2D u = Direccion(AnguloNombre());
            const Vector3D q{p.x + u.x, p.y + u.y, p.z};
            PoligonoMapa* suelo = bicho->GetPoligono();
            PoligonoMapa* nuevo = suelo != nullptr && suelo->geometria != nullptr
                                      ? suelo->geometria->GetPoligonoSegmento({p.x, p.y}, {q.x, q.y}, suelo)
                                      : nullptr;
            bicho->SetPosicion(q, nuevo != nullptr ? nuevo : suelo, bicho->GetAngulo());
        }
        const Vector3D& yo = bicho->GetPosicion();
        const Vector3D& suya = o->GetPosicion();
        const Punto2D delta{yo.x - suya.x, yo.y - suya.y};
        Punto2D p{};
        if (VolumenColision* volumen = o->GetVolumenColision()) {
            ObjetivoVolumen objetivo;
            objetivo.posicion = suya;
            objetivo.angulo = static_cast<int32_t>(o->GetAngulo());
            GetVectorHaciaVolumen(p, Punto2D{yo.x, yo.y}, 0.0f, *volumen, objetivo, MARGEN_VOLUMEN);
        }
        const float p2 = p.x * p.x + p.y * p.y;
        if (p2 == 0.0f) continue;
        const float rapidez = std::fabs(suyo->GetVelocidad());
        const bool fuerte = (!inmovilizado && p2 >= HUNDIDO_ATROPELLO2 && rapidez > VELOCIDAD_ATROPELLO) ||
                            o == ultimoAtropellador ||
                            (suyo->IsAtropellaSiempre() && rapidez > VELOCIDAD_ATROPELLO_SIEMPRE);
        if (fuerte) {
            GiraPorEmpuje(static_cast<uint32_t>(AnguloDeVector(p.x, p.y)));
            DescImpacto descriptor;
            descriptor.Inicializa(PLANTILLA_IMPACTO_ATROPELLO);
            ImpactoBicho atropello;
            atropello.fuente = o;
            atropello.descriptor = &descriptor;
            atropello.x = suya.x;
            atropello.y = suya.y;
            atropello.z = suya.z;
            atropello.poligono = o->GetPoligono();
            bicho->RecibeEvento(EVENTO_IMPACTO, &atropello);
            if (Habitaculo* cabina = o->GetHabitaculo()) GetServiciosVehiculoBicho().AvisaPasajerosAlemanes(cabina);
            ultimoAtropellador = o;
            golpe = true;
        }
        const Punto2D lejos{delta.x + p.x, delta.y + p.y};
        if (delta.x * delta.x + delta.y * delta.y < lejos.x * lejos.x + lejos.y * lejos.y) {
            empuje.x += p.x;
            empuje.y += p.y;
            ++numEmpujes;
        }
    }
}

void MotorPeaton::EmpujesPorContactos(bool& golpe)
{
    if (bicho == nullptr) return;
    if (estadoPeaton == EP_MUERE_SITIO || estadoPeaton == EP_MUERE_EMPUJADO) {
        if (contactos.GetCuenta() > 0) golpe = true;
        return;
    }
    for (int32_t i = 0; i < contactos.GetCuenta(); ++i) {
        const ContactoMotor& c = contactos[i];
        ++numEmpujes;
        golpe = true;
        // A blast reaching the character's dummy does not push the character itself.
        if (c.tipo != 0) continue;
        const float hondo = std::bit_cast<float>(c.palabra1);
        const Vector3D& yo = bicho->GetPosicion();
        const Punto2D delta{yo.x - c.punto.x, yo.y - c.punto.y};
        const float l = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        const uint32_t t = AnguloNombre();
        uint32_t o = 0;
        if (l >= SEPARACION_CONTACTO) {
            o = static_cast<uint32_t>(AnguloDeVector(-delta.x, -delta.y));
            const VolumenColision* volumen = bicho->GetVolumenColision();
            const float r = volumen != nullptr && volumen->GetTipo() == VOLUMEN_CILINDRO ? volumen->radio : 0.0f;
            const float k = (r + hondo + SEPARACION_CONTACTO - l) / l;
            empuje.x += delta.x * k;
            empuje.y += delta.y * k;
        } else {
            o = ANGULO_180 + t;
            const Punto2D u = Direccion(t);
            empuje.x += u.x * (hondo + SEPARACION_CONTACTO);
            empuje.y += u.y * (hondo + SEPARACION_CONTACTO);
        }
        GiraPorEmpuje(o + static_cast<uint32_t>(static_cast<int32_t>(t) / 18));
    }
}

void MotorPeaton::PasoEmpujado()
{
    destino.dx = empuje.x;
    destino.dy = empuje.y;
    PosicionDesdeDesplazamiento(estadoPeaton == EP_MUERE_SITIO || estadoPeaton == EP_MUERE_EMPUJADO);
}

// ---- Stepping aside --------------------------------------------------------------------------------

void MotorPeaton::PasoApartarse()
{
    if (bicho == nullptr) return;
    const Vector3D posicion = bicho->GetPosicion();
    if (contactosActivos.GetCuenta() == 0) {
        destino.destino = posicion;
        destino.poligono = bicho->GetPoligono();
        return;
    }
    const uint32_t rumbo = bicho->GetAngulo();
    destino.angulo = rumbo;
    destino.pasoAngulo = static_cast<int32_t>(giroActual);
    Punto2D p{posicion.x, posicion.y};
    int32_t cuenta = 0;
    double suma = 0.0;
    for (int32_t i = 0; i < contactosActivos.GetCuenta(); ++i) {
        Bicho* g = contactosActivos[i];
        Motor* suyo = g != nullptr ? g->GetMotor() : nullptr;
        if (suyo == nullptr) continue;
        const int32_t bando = g->GetBandoActual();
        if (bando != BANDO_NEUTRAL && bando != bicho->GetBandoActual()) continue;
        if (suyo->GetBichoSeguido() == bicho) continue;
        const Punto2D d{g->GetPosicion().x - p.x, g->GetPosicion().y - p.y};
        uint32_t angulo = Distancia2(g->GetPosicion(), Vector3D{p.x, p.y, posicion.z}) > MISMO_PUNTO2
                              ? static_cast<uint32_t>(AnguloDeVector(-d.x, -d.y))
                              : AnguloNombre();
        const Punto2D* v = suyo->GetVectorVelocidad();
        const float cruz = v != nullptr ? v->x * d.y - v->y * d.x : 0.0f;
        angulo = cruz > 0.0f ? angulo + DIEZ_GRADOS : angulo - DIEZ_GRADOS;
        anguloDestino = angulo;
        const Punto2D u = Direccion(angulo);
        p.x += PASO_APARTARSE * u.x;
        p.y += PASO_APARTARSE * u.y;
        suma += static_cast<double>(static_cast<int32_t>(angulo)) * (360.0 / 4294967296.0);
        ++cuenta;
    }
    if (cuenta > 0) {
        const float mx = p.x - posicion.x, my = p.y - posicion.y;
        const float m = mx * mx + my * my;
        if (m > APARTARSE_MAXIMO2) {
            p.x = posicion.x + mx * (1.0f - APARTARSE_MAXIMO2 / m);
            p.y = posicion.y + my * (1.0f - APARTARSE_MAXIMO2 / m);
        }
        const uint32_t media = GradosABinario(suma / cuenta);
        const int32_t diferencia = static_cast<int32_t>(media - rumbo);
        if (DiferenciaAngulos(media, rumbo) > DIEZ_GRADOS)
            destino.angulo = diferencia > 0 ? rumbo + DIEZ_GRADOS : rumbo - DIEZ_GRADOS;
    }
    destino.destino = Vector3D{p.x, p.y, posicion.z};
    destino.poligono = nullptr;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr && suelo->geometria != nullptr) {
        PoligonoMapa* alcanzado = nullptr;
        Vector3D corte = destino.destino;
        suelo->geometria->IsCaminoLibre(posicion, destino.destino, suelo, LIMITE_ALTURA_APARTARSE,
                                        LIMITE_ALTURA_APARTARSE, &alcanzado, &corte, nullptr);
        destino.destino = corte;
        destino.poligono = alcanzado;
        if (alcanzado != nullptr) destino.destino.z = alcanzado->GetAlturaEn(corte.x, corte.y);
    }
    destino.dx = destino.destino.x - posicion.x;
    destino.dy = destino.destino.y - posicion.y;
}

// The ready state: at rest and pressed by a creature of its side, the character steps aside each
// tick; three ticks after the last touch (or at once without the wait option) it rests again.
void MotorPeaton::PasoPreparado()
{
    if (bicho == nullptr) return;
    PasoApartarse();
    if (IsPoligonoCambioEscenario(destino.poligono)) return;
    bool mueve = IsPasoAceptado(destino);
    if (!mueve && CompruebaMovimientoEscenario(&destino, bicho->GetVolumenColision(), &FiltroPisable))
        mueve = !IsPoligonoCambioEscenario(destino.poligono);
    if (mueve && destino.poligono != nullptr) {
        AplicaGiroPaso(destino);
        AplicaPasoPropuesto(destino);
    }
    cuentaManejador = contactosActivos.GetCuenta() > 0 ? 0 : cuentaManejador + 1;
    if (esperaCompanero && puedeEsperar && cuentaManejador < TICKS_SIN_CONTACTO) return;
    PideAnimacionReposo();
    PasaAReposo();
}
