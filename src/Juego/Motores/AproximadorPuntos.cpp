// The approach points of the planner: one routine per mode, and the geometry they share (the edge
// of a solid, the access point around a volume, preset points, seats and lift stops).
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/CortesVolumen.h"
#include "Juego/Geometria/DatosTramosAcceso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/AproximadorGeometria.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/MotorPuntos.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
// The step limits of the walk towards a preset point: it only has to stay on walkable floor.
constexpr float ESCALON_LIBRE = 1e9f;
// The step limits of the walk from a window to its jump start point, as the window's own walks.
constexpr float ESCALON_VENTANA = 50.0f;

CaraHabitaculoAproximacion* g_Cara = nullptr;
PuntoAccesoMundo g_AccesoEscala = nullptr;
PuntoAccesoMundo g_AccesoGancho = nullptr;

bool FiltroTransitable(const PoligonoMapa* p, const void*) { return p && (p->flags & POLIGONO_TRANSITABLE); }

const DatosAproximacion* Datos(const Bicho* b)
{
    const DatosAproximacion* d = b ? b->GetDatosAproximacion() : nullptr;
    return d && d->IsConfigurado() ? d : nullptr;
}

int32_t Tipo(const Bicho* b)
{
    const DatosAproximacion* d = Datos(b);
    return d ? d->GetTipo() : APROX_DESCONOCIDA;
}

void PosicionPropia(const Bicho* ref, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo)
{
    *punto = ref->GetPosicion();
    *poligono = ref->GetPoligono();
    *angulo = ref->GetAngulo();
}

// The foot of a ladder as its behaviour keeps it, facing as the ladder faces; false for a bicho
// without a configured ladder or a ladder whose foot has no floor.
bool PieEscala(const Bicho* escala, Vector3D* punto, PoligonoMapa** poligono, uint32_t* angulo)
{
    const ComporEscala* c = GetComporEscala(escala);
    if (c == nullptr || !c->IsInicializado() || c->escalada.poligonoAbajo == nullptr) return false;
    *punto = c->escalada.puntoAbajo;
    *poligono = c->escalada.poligonoAbajo;
    *angulo = escala->GetAngulo();
    return true;
}

}  // namespace

// The window's own place facing out of it (mode 8), beyond the jump start point by the reach of
// the character's window jump (9), the jump start point itself (10), the owner's place (11), or
// the linked window's own place (12).
bool GetPosUsoVentana(Bicho* ventana, Bicho* yo, int32_t modo, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return false;
    const DatosVentana* d = GetServiciosColocacion().GetDatosVentana(ventana);
    if (d == nullptr) return false;
    Bicho* lugar = ventana;
    if (modo == MODO_APROX_VENTANA_DUENO && d->dueno != nullptr) lugar = d->dueno;
    if (modo == MODO_APROX_VENTANA_VINCULADO) lugar = d->enlazada;
    if (modo == MODO_APROX_VENTANA_DELANTE || modo == MODO_APROX_VENTANA_FIJA) {
        if (d->inicioSaltoDado == 0 || d->inicioSalto.poligono == nullptr) return false;
        Vector3D punto{d->inicioSalto.x, d->inicioSalto.y, d->inicioSalto.z};
        PoligonoMapa* suelo = d->inicioSalto.poligono;
        const uint32_t fuera = ventana->GetAngulo() + MEDIA_VUELTA;
        if (modo == MODO_APROX_VENTANA_DELANTE && yo != nullptr) {
            Vector3D avance;
            yo->GetDesplazamientoAnimacion(ANIM_SALTO_VENTANA_T1, avance);
            const float rumbo = UnidadesARadianes(static_cast<int32_t>(fuera));
            punto.x += std::cos(rumbo) * avance.y;
            punto.y += std::sin(rumbo) * avance.y;
        }
        // A wall between the window and the point keeps the point at the last free place on the
        // way, on the floor reached there.
        PoligonoMapa* origen = ventana->GetPoligono();
        const GeometriaEscenario* g = origen != nullptr ? origen->geometria : nullptr;
        PoligonoMapa* alcanzado = nullptr;
        Vector3D libre = punto;
        if (g != nullptr &&
            !g->IsCaminoLibre(ventana->GetPosicion(), punto, origen, ESCALON_VENTANA, ESCALON_VENTANA, &alcanzado,
                              &libre, nullptr) &&
            alcanzado != nullptr) {
            punto.x = libre.x;
            punto.y = libre.y;
            suelo = alcanzado;
        }
        punto.z = suelo->GetAlturaEn(punto.x, punto.y);
        *p = punto;
        *pol = suelo;
        *ang = fuera;
        return true;
    }
    if (lugar == nullptr || lugar->GetPoligono() == nullptr) return false;
    *p = lugar->GetPosicion();
    *pol = lugar->GetPoligono();
    *ang = lugar->GetAngulo() + MEDIA_VUELTA;
    return true;
}

void PonCaraHabitaculoAproximacion(CaraHabitaculoAproximacion* cara) { g_Cara = cara; }
CaraHabitaculoAproximacion& GetCaraHabitaculoAproximacion()
{
    static CaraHabitaculoAproximacion sinHabitaculos;  // no cabins: every seat approach fails
    return g_Cara ? *g_Cara : sinHabitaculos;
}
void PonAccesosMundoAproximador(PuntoAccesoMundo escala, PuntoAccesoMundo gancho)
{
    g_AccesoEscala = escala;
    g_AccesoGancho = gancho;
}

// ---- Shared geometry -------------------------------------------------------------------------

Vector3D AMarcoLocal(const Vector3D& p, const Vector3D& origen, uint32_t angulo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(angulo));
    const float c = std::cos(r), s = std::sin(r);
    const float dx = p.x - origen.x, dy = p.y - origen.y;
    return {dx * c + dy * s, -dx * s + dy * c, p.z - origen.z};
}

Vector3D AMarcoMundo(const Vector3D& local, const Vector3D& origen, uint32_t angulo)
{
    const float r = UnidadesARadianes(static_cast<int32_t>(angulo));
    const float c = std::cos(r), s = std::sin(r);
    return {origen.x + local.x * c - local.y * s, origen.y + local.x * s + local.y * c, origen.z + local.z};
}

bool IsPuntoAptoAproximacion(int32_t clase, PoligonoMapa* poligono, const Vector3D& punto)
{
    return poligono && IsPoligonoAptoMovilidad(clase, poligono, nullptr, false, false) &&
           !poligono->BuscaOcupanteEnPunto(punto);
}

PoligonoMapa* PoligonoDesde(const Bicho* ref, const Vector3D& hasta)
{
    PoligonoMapa* p = ref ? ref->GetPoligono() : nullptr;
    const GeometriaEscenario* g = p ? p->geometria : nullptr;
    return g ? g->GetPoligonoDestino(ref->GetPosicion(), hasta, p) : nullptr;
}

bool BuscaPuntoAcceso(const Bicho* ref, const Vector3D& desde, int32_t clase, bool compruebaMovimiento, Vector3D* punto,
                      PoligonoMapa** poligono, uint32_t* angulo)
{
    const Vector3D& pos = ref->GetPosicion();
    const uint32_t rumbo = ref->GetAngulo();
    const Vector3D l = AMarcoLocal(desde, pos, rumbo);
    if (l.x == 0.0f && l.y == 0.0f && l.z == 0.0f) {
        PosicionPropia(ref, punto, poligono, angulo);
        return true;
    }
    VolumenColision* v = ref->GetVolumenColision();
    if (!v || !IsPuntoEnVolumen(pos, *v, pos, static_cast<int32_t>(rumbo))) {
        if (!IsPuntoAptoAproximacion(clase, ref->GetPoligono(), pos)) return false;
        PosicionPropia(ref, punto, poligono, angulo);
        return true;
    }
    PoligonoMapa* origen = ref->GetPoligono();
    const GeometriaEscenario* g = origen ? origen->geometria : nullptr;
    if (!g) return false;
    const uint32_t a0 = static_cast<uint32_t>(AnguloDeVector(l.x, l.y));
    for (int32_t i = 0; i < MAX_CANDIDATOS_ACCESO; ++i) {
        // 0, +1, -1, +2, -2 ... degrees.
        const uint32_t desvio = GRADO_BINARIO * static_cast<uint32_t>((i + 1) / 2);
        const uint32_t a = (i % 2) ? a0 + desvio : a0 - desvio;
        Vector3D extremo;
        int32_t anguloExtremo = 0;
        GetPuntoExtremoVolumen(*v, static_cast<int32_t>(a), &extremo, &anguloExtremo, HOLGURA_ACCESO);
        const Vector3D candidato = AMarcoMundo(extremo, pos, rumbo);
        PoligonoMapa* hallado = nullptr;
        Vector3D parada = candidato;
        if (compruebaMovimiento) {
            Vector3D alcanzado;
            if (!g->MueveHastaConVolumen(pos, candidato, origen, clase, &hallado, &alcanzado, 0, nullptr))
                parada = alcanzado;
        } else {
            hallado = g->GetPoligonoDestino(pos, candidato, origen);
        }
        if (!IsPuntoAptoAproximacion(clase, hallado, parada)) continue;
        *punto = parada;
        *poligono = hallado;
        *angulo = static_cast<uint32_t>(anguloExtremo) + rumbo;
        return true;
    }
    return false;
}

// ---- Per mode ----------------------------------------------------------------------------------

bool Aproximador::CalculaModo(int32_t m, bool recalculo, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    Bicho* obj = GetObjetivo();
    if (!obj) return false;
    // The window and door points move only with the target.
    const bool ventanaOPuerta = m == MODO_APROX_PUERTA || m >= MODO_APROX_VENTANA_USO;
    if (recalculo && ventanaOPuerta && puntoValido && poligonoPunto && obj->GetPosicion() == posicionPlaneada &&
        obj->GetAngulo() == anguloPlaneado) {
        *p = punto, *pol = poligonoPunto, *ang = anguloFinal;
        return true;
    }
    switch (m) {
    case MODO_APROX_NORMAL: return CalculaNormal(obj, m, p, pol, ang);
    case MODO_APROX_ASIENTO:
        return Tipo(obj) == APROX_PRECONFIGURADO_HABITACULO && PuntoHabitaculo(obj, m, p, pol, ang);
    case MODO_APROX_CRUCE: return CalculaCruce(obj, p, pol, ang);
    case MODO_APROX_PUERTA: return CalculaPuerta(obj, false, p, pol, ang);
    case MODO_APROX_PRECONFIGURADO:
        if (!Datos(obj)) {
            PosicionPropia(obj, p, pol, ang);
            return true;
        }
        return Tipo(obj) == APROX_PRECONFIGURADO && PuntoPreconfigurado(obj, p, pol);
    case MODO_APROX_PASAJERO: return CalculaPasajero(obj, p, pol, ang);
    case MODO_APROX_USO: return CalculaUso(obj, p, pol, ang);
    case MODO_APROX_VENTANA_USO:
    case MODO_APROX_VENTANA_DELANTE:
    case MODO_APROX_VENTANA_FIJA:
    case MODO_APROX_VENTANA_DUENO:
    case MODO_APROX_VENTANA_VINCULADO:
        return Tipo(obj) == APROX_VENTANA && GetPosUsoVentana(obj, GetDueno(), m, p, pol, ang);
    case MODO_APROX_VENTANA_GUARDADO:
        // A window's record keeps no use point of its own apart from the ones it works out for
        // the character (modes 8 to 12), so there is none to come to here.
        return false;
    case MODO_APROX_PUERTA_OTRO_LADO: return CalculaPuerta(obj, true, p, pol, ang);
    default: return false;
    }
}

bool Aproximador::CalculaNormal(Bicho* obj, int32_t m, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    const DatosAproximacion* d = Datos(obj);
    if (!d) {
        PosicionPropia(obj, p, pol, ang);
        return true;
    }
    switch (d->GetTipo()) {
    case APROX_SOLIDO_SIMPLE: *ang = obj->GetAngulo(); return PuntoBorde(obj, p, pol);
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA: PosicionPropia(obj, p, pol, ang); return true;
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO:
        PosicionPropia(obj, p, pol, ang);
        anguloDeseado = obj->GetAngulo() + d->GetAngulo();
        return true;
    case APROX_A_PELO: return PuntoAcceso(obj, false, p, pol, ang);
    case APROX_APROXIMACION: return PuntoAcceso(obj, true, p, pol, ang);
    case APROX_ZODIAC: {
        bool aplica = false;
        const bool hallado = PuntoBote(obj, &aplica, p, pol, ang);
        return aplica ? hallado : PuntoHabitaculo(obj, m, p, pol, ang);
    }
    case APROX_PRECONFIGURADO: *ang = obj->GetAngulo(); return PuntoPreconfigurado(obj, p, pol);
    case APROX_PRECONFIGURADO_HABITACULO: return PuntoHabitaculo(obj, m, p, pol, ang);
    case APROX_ASCENSOR: return PuntoAscensor(obj, p, pol, ang);
    default: return false;
    }
}

bool Aproximador::CalculaCruce(Bicho* obj, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    CaraHabitaculoAproximacion& cara = GetCaraHabitaculoAproximacion();
    Bicho* v = cara.GetVehiculo(obj);
    if (v && cara.IsUsable(v)) vehiculo.Enlaza(v);
    Bicho* ref = GetVehiculo() ? GetVehiculo() : obj;
    const DatosAproximacion* d = Datos(obj);
    if (!d) return PuntoAcceso(obj, true, p, pol, ang);
    switch (d->GetTipo()) {
    case APROX_SOLIDO_SIMPLE:
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA:
    case APROX_VENTANA: PosicionPropia(ref, p, pol, ang); return true;
    case APROX_SOLIDO_SIMPLE_CON_ALTURA:
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO: {
        if (!PuntoAcceso(obj, true, p, pol, ang)) return false;
        p->z += d->GetAlturaZ();
        const GeometriaEscenario* g = *pol ? (*pol)->geometria : nullptr;
        if (!g || g->GetPoligonoBajoPunto(p->x, p->y, p->z) != *pol) return false;
        if (d->GetTipo() == APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO)
            anguloDeseado = ref->GetAngulo() + d->GetAngulo();
        return true;
    }
    case APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA:
        if (!PuntoAcceso(obj, false, p, pol, ang)) return false;
        p->z = ref->GetPosicion().z;
        return true;
    case APROX_A_PELO:
    case APROX_ESCONDITE: return PuntoAcceso(obj, false, p, pol, ang);
    case APROX_ESCALA_AUTOMATICA: return PieEscala(obj, p, pol, ang);
    default: return PuntoAcceso(obj, true, p, pol, ang);
    }
}

// The simple solids are approached at their own place, facing as they face turned by the
// definition's angle when it asks for one. False for every other kind.
bool Aproximador::PosicionSolidoSimple(const DatosAproximacion& d, Bicho* obj, Vector3D* p, PoligonoMapa** pol,
                                       uint32_t* ang)
{
    switch (d.GetTipo()) {
    case APROX_SOLIDO_SIMPLE:
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA: PosicionPropia(obj, p, pol, ang); return true;
    case APROX_SOLIDO_SIMPLE_ASEGURA_LLEGADA_CON_ANGULO:
        PosicionPropia(obj, p, pol, ang);
        anguloDeseado = obj->GetAngulo() + d.GetAngulo();
        return true;
    default: return false;
    }
}

bool Aproximador::CalculaPasajero(Bicho* obj, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    CaraHabitaculoAproximacion& cara = GetCaraHabitaculoAproximacion();
    Bicho* v = cara.GetVehiculo(obj);
    if (v && cara.IsUsable(v)) {
        if (!cara.GetPuntoEntrada(v, obj, p, pol, ang)) return false;
        vehiculo.Enlaza(v);
        return true;
    }
    const DatosAproximacion* d = Datos(obj);
    if (!d) return PuntoAcceso(obj, true, p, pol, ang);
    return PosicionSolidoSimple(*d, obj, p, pol, ang);
}

bool Aproximador::CalculaUso(Bicho* obj, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    const DatosAproximacion* d = Datos(obj);
    if (!d) return PuntoAcceso(obj, true, p, pol, ang);
    if (PosicionSolidoSimple(*d, obj, p, pol, ang)) return true;
    switch (d->GetTipo()) {
    case APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA:
        if (!PuntoAcceso(obj, false, p, pol, ang)) return false;
        p->z = obj->GetPosicion().z;
        return true;
    case APROX_A_PELO: return PuntoAcceso(obj, false, p, pol, ang);
    case APROX_APROXIMACION:
    case APROX_ZODIAC:
    case APROX_PRECONFIGURADO:
    case APROX_PRECONFIGURADO_HABITACULO:
    case APROX_ASCENSOR: return PuntoAcceso(obj, true, p, pol, ang);
    case APROX_ESCALA_DESENROLLABLE: {
        if (obj->GetTipoCompor() != TIPO_ESCALA_PORTATIL && obj->GetTipoCompor() != TIPO_ESCALA_SABANA) return false;
        const ComporEscala* c = GetComporEscala(obj);
        if (c == nullptr || !c->IsInicializado()) return false;
        const RegistroEscalada& e = c->escalada;
        // A rolled-up ladder is approached round its volume; one hung from a window at the
        // window's own place; any other let-down one at the world's point.
        if (e.desplegada == 0) return PuntoAcceso(obj, true, p, pol, ang);
        if (e.sujeta != 0 && e.portador != nullptr)
            return GetPosUsoVentana(e.portador, GetDueno(), MODO_APROX_VENTANA_DUENO, p, pol, ang);
        return g_AccesoEscala && g_AccesoEscala(obj, p, pol, ang);
    }
    case APROX_GANCHO: {
        if (obj->GetTipoCompor() != TIPO_GANCHO) return false;
        const auto* gancho = dynamic_cast<const ComporGancho*>(obj->GetCompor());
        if (gancho == nullptr) return false;
        const RegistroColgado& c = gancho->colgado;
        // A hook whose rope does not hang is approached round its volume; one hung on a wall at
        // the world's point; one hung from a window at the window, facing it.
        if (c.desplegado == 0) return PuntoAcceso(obj, true, p, pol, ang);
        if (c.sujeto == 0) return g_AccesoGancho && g_AccesoGancho(obj, p, pol, ang);
        if (c.portador == nullptr || c.portador->GetPoligono() == nullptr) return false;
        PosicionPropia(c.portador, p, pol, ang);
        *ang += MEDIA_VUELTA;
        anguloDeseado = *ang;
        return true;
    }
    default: return false;
    }
}

namespace {
// How far above or below a door its far side may lie and still be come to.
constexpr float ALCANCE_OTRO_LADO_PUERTA = 314.0f;
}  // namespace

bool Aproximador::CalculaPuerta(Bicho* obj, bool otroLado, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    if (obj->GetTipoCompor() != TIPO_COMPOR_PUERTA || !obj->GetDatosTipo()) return false;
    const DatosPuerta& d = *static_cast<const DatosPuerta*>(obj->GetDatosTipo());
    // The far side is the door's back access point: offered when it stands on walkable floor
    // within reach of the door's height.
    const PosicionObjetivo& acceso = otroLado ? d.accesoDetras : d.accesoDelante;
    if (!acceso.poligono) return false;
    if (otroLado && (!acceso.poligono->IsTransitable() ||
                     std::fabs(acceso.posicion.z - obj->GetPosicion().z) >= ALCANCE_OTRO_LADO_PUERTA))
        return false;
    *p = acceso.posicion;
    *pol = acceso.poligono;
    *ang = obj->GetAngulo() + MEDIA_VUELTA;
    anguloDeseado = *ang;
    return true;
}

// ---- The geometry of the types -----------------------------------------------------------------

bool Aproximador::PuntoBorde(Bicho* obj, Vector3D* p, PoligonoMapa** pol)
{
    Bicho* yo = GetDueno();
    VolumenColision* v = obj->GetVolumenColision();
    if (!yo || !v) return false;
    const Vector3D& o = obj->GetPosicion();
    const Vector3D& d = yo->GetPosicion();
    const float radioDueno = yo->GetVolumenColision() ? yo->GetVolumenColision()->GetRadio() : 0.0f;
    Punto2D hallado{o.x, o.y};
    if (v->GetTipo() == VOLUMEN_POLIGONO) {
        const Poligono2D& forma = v->GetPoligonoMundo(o, static_cast<int32_t>(obj->GetAngulo()));
        const Punto2D desde{d.x, d.y};
        const Punto2D dir{o.x - d.x, o.y - d.y};
        float mejor = -1.0f;
        for (uint32_t i = 0; i < forma.cuenta; ++i) {
            const VerticePoligono2D& a = forma.vertices[i];
            const VerticePoligono2D& b = forma.vertices[(i + 1) % forma.cuenta];
            Punto2D corte;
            if (!IntersectaRectas({a.x, a.y}, {b.x, b.y}, desde, dir, &corte)) continue;
            const float d2 = DistanciaCuadrada2D(corte, desde);
            if (mejor < 0.0f || d2 < mejor) mejor = d2, hallado = corte;
        }
        const float largo = std::sqrt(dir.x * dir.x + dir.y * dir.y);
        if (largo > 0.0f) hallado = {hallado.x - dir.x / largo * radioDueno, hallado.y - dir.y / largo * radioDueno};
    } else if (v->GetTipo() == VOLUMEN_CILINDRO) {
        const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(d.x - o.x, d.y - o.y));
        hallado = PuntoEnAngulo({o.x, o.y}, v->radio, rumbo, radioDueno);
    }
    *p = {hallado.x, hallado.y, o.z};
    *pol = PoligonoDesde(obj, *p);
    if (*pol) p->z = (*pol)->GetAlturaEn(p->x, p->y);
    return *pol != nullptr;
}

bool Aproximador::PuntoAcceso(Bicho* obj, bool compruebaMovimiento, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    Bicho* yo = GetDueno();
    if (!yo) return false;
    const int32_t t = Tipo(obj);
    const Vector3D& o = obj->GetPosicion();
    if (t != APROX_SOLIDO_SIMPLE_CON_ALTURA && t != APROX_SOLIDO_SIMPLE_FLOTANTE_AGUA && obj->GetPoligono() &&
        o.z > obj->GetPoligono()->GetAlturaEn(o.x, o.y) + ALTURA_TARGET_EN_AIRE)
        return false;
    const Bicho* ref = GetVehiculo() ? GetVehiculo() : obj;
    return BuscaPuntoAcceso(ref, yo->GetPosicion(), claseCalculo, compruebaMovimiento, p, pol, ang);
}

bool Aproximador::PuntoPreconfigurado(Bicho* obj, Vector3D* p, PoligonoMapa** pol)
{
    const DatosAproximacion* d = Datos(obj);
    Bicho* yo = GetDueno();
    if (!d || !yo || d->GetNumPuntos() == 0) return false;
    const Vector3D l = AMarcoLocal(yo->GetPosicion(), obj->GetPosicion(), obj->GetAngulo());
    int32_t mejor = 0;
    float mejorD2 = -1.0f;
    for (int32_t i = 0; i < d->GetNumPuntos(); ++i) {
        const Vector3D& q = d->GetPunto(i)->posicion;
        const float dx = q.x - l.x, dy = q.y - l.y, dz = q.z - l.z;
        const float d2 = dx * dx + dy * dy + dz * dz;
        if (mejorD2 < 0.0f || d2 < mejorD2) mejorD2 = d2, mejor = i;
    }
    *p = AMarcoMundo(d->GetPunto(mejor)->posicion, obj->GetPosicion(), obj->GetAngulo());
    *pol = obj->GetPoligono();
    const GeometriaEscenario* g = obj->GetPoligono() ? obj->GetPoligono()->geometria : nullptr;
    if (!g) return true;
    PoligonoMapa* hallado = nullptr;
    Vector3D parada;
    if (g->MueveHasta(obj->GetPosicion(), *p, obj->GetPoligono(), ESCALON_LIBRE, ESCALON_LIBRE, FiltroTransitable,
                      nullptr, &hallado, &parada, nullptr, nullptr, nullptr)) {
        if (hallado) *pol = hallado;
    } else {
        *p = parada;
        *pol = hallado;
    }
    return true;
}

bool Aproximador::PuntoAscensor(Bicho* obj, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    MotorPuntos* m = dynamic_cast<MotorPuntos*>(obj->GetMotor());
    if (!m) return false;
    const PuntoInterEscenario* parada = m->GetPunto(static_cast<int32_t>(std::lround(m->GetPosicionRuta())));
    if (!parada || parada->dePaso) return false;
    const GeometriaEscenario* g = obj->GetPoligono() ? obj->GetPoligono()->geometria : nullptr;
    if (!g) return false;
    *p = parada->posicionAcceso;
    *ang = parada->anguloAcceso;
    *pol = g->GetPoligonoBajoPunto(p->x, p->y, p->z);
    return *pol != nullptr;
}
