// The seat points of the approach planner: the nearest free seat of a cabin, the standable or
// unstandable points of a boat, and placing a character at the chosen seat with its reservation.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/AproximadorGeometria.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "Juego/Navegacion/Motor.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr int32_t CODIGO_POSTURA_DE_PIE = 1;

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The owner's posture code: its logical state's, upright without one.
uint32_t CodigoPostura(const Bicho* b)
{
    const EstadoLogico* e = b->GetEstadoLogico();
    const int32_t codigo = e ? EstadoLogico::GetCodigoPostura(e->GetEstado()) : CODIGO_POSTURA_DE_PIE;
    return static_cast<uint32_t>(codigo);
}

}  // namespace

bool Aproximador::PuntoHabitaculo(Bicho* obj, int32_t m, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    CaraHabitaculoAproximacion& cara = GetCaraHabitaculoAproximacion();
    const DatosAproximacion* d = obj->GetDatosAproximacion();
    Bicho* yo = GetDueno();
    if (!d || !yo || d->GetNumPuntos() == 0 || !cara.IsUsable(obj)) return false;
    const Vector3D l = AMarcoLocal(yo->GetPosicion(), obj->GetPosicion(), obj->GetAngulo());
    const bool admite = cara.AdmiteBicho(obj, yo, 0);
    bool conductor = false;
    // One pass over the free seats; `restringida` skips seats reserved by others.
    auto pasada = [&](bool restringida) -> int32_t {
        int32_t elegido = -1;
        float mejor = 0.0f;
        for (int32_t i = 0; i < d->GetNumPuntos(); ++i) {
            const PuntoAproximacion& q = *d->GetPunto(i);
            if (cara.IsPlazaOcupada(obj, q.asiento)) continue;
            if (q.asiento == 0 && cara.IsAsientoConductor(obj, 0)) {
                conductor = true;
                if (admite) return i;
                continue;
            }
            if (restringida && cara.IsPlazaReservada(obj, q.asiento) && cara.GetAsientoReservado(obj, yo) != q.asiento)
                continue;
            const float d2 = Distancia2(q.posicion, l);
            if (elegido < 0 || d2 <= mejor - 1.0f) elegido = i, mejor = d2;
        }
        return elegido;
    };
    int32_t elegido = m == MODO_APROX_NORMAL ? pasada(true) : -1;
    if (elegido < 0) elegido = pasada(false);
    if (elegido < 0) {
        if (admite || !conductor) return false;
        elegido = 0;
    }
    const PuntoAproximacion& q = *d->GetPunto(elegido);
    return ColocaAsiento(obj, m, q.posicion, q.asiento, 1, p, pol, ang);
}

bool Aproximador::PuntoBote(Bicho* obj, bool* aplica, Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    *aplica = false;
    CaraHabitaculoAproximacion& cara = GetCaraHabitaculoAproximacion();
    const DatosAproximacion* d = obj->GetDatosAproximacion();
    Bicho* yo = GetDueno();
    if (!d || !yo || !yo->GetMotor()) return false;
    const int32_t n = d->GetNumPuntos();
    auto dePie = [&](int32_t i) {
        const Vector3D w = AMarcoMundo(d->GetPunto(i)->posicion, obj->GetPosicion(), obj->GetAngulo());
        PoligonoMapa* q = PoligonoDesde(obj, w);
        return q && yo->GetMotor()->PuedeAdoptarModoEn(CodigoPostura(yo), 0, q);
    };
    bool hayDePie = false, hayNoDePie = false;
    for (int32_t i = 0; i < n; ++i) (dePie(i) ? hayDePie : hayNoDePie) = true;
    if (!hayDePie || !hayNoDePie) return false;
    *aplica = true;
    const Vector3D l = AMarcoLocal(yo->GetPosicion(), obj->GetPosicion(), obj->GetAngulo());
    int32_t cero = -1, a = -1, b = -1, c = -1;
    bool ceroDePie = false;
    float da = 0.0f, db = 0.0f, dc = 0.0f;
    const bool ceroLibre = !cara.IsPlazaOcupada(obj, 0);
    for (int32_t i = 0; i < n; ++i) {
        const PuntoAproximacion& q = *d->GetPunto(i);
        const bool pie = dePie(i);
        if (q.asiento == 0 && ceroLibre) cero = i, ceroDePie = pie;
        const float dist = std::sqrt(Distancia2(q.posicion, l));
        if (!cara.IsPlazaOcupada(obj, q.asiento)) {
            if (pie && (a < 0 || dist < da)) a = i, da = dist;
            if (!pie && (c < 0 || dist < dc)) c = i, dc = dist;
        } else if (pie && (b < 0 || dist < db)) {
            b = i, db = dist;
        }
    }
    int32_t elegido = -1, asiento = 0;
    uint8_t valor = 0;
    if (cara.AdmiteBicho(obj, yo, 0) && cero >= 0) {
        if (ceroDePie) {
            elegido = cero, asiento = d->GetPunto(cero)->asiento, valor = 1;
        } else {
            elegido = a >= 0 ? a : b, asiento = 0, valor = 0;
        }
    } else if (a >= 0) {
        elegido = a, asiento = d->GetPunto(a)->asiento, valor = 1;
    } else if (c >= 0) {
        elegido = b, asiento = d->GetPunto(c)->asiento, valor = 0;
    }
    if (elegido < 0) return false;
    return ColocaAsiento(obj, MODO_APROX_NORMAL, d->GetPunto(elegido)->posicion, asiento, valor, p, pol, ang);
}

bool Aproximador::ColocaAsiento(Bicho* obj, int32_t m, const Vector3D& local, int32_t asiento, uint8_t valor,
                                Vector3D* p, PoligonoMapa** pol, uint32_t* ang)
{
    CaraHabitaculoAproximacion& cara = GetCaraHabitaculoAproximacion();
    Bicho* yo = GetDueno();
    VolumenColision* v = obj->GetVolumenColision();
    if (m == MODO_APROX_ASIENTO) {
        const uint32_t propio = cara.GetAnguloAsiento(obj, asiento);
        *p = AMarcoMundo(local, obj->GetPosicion(), obj->GetAngulo());
        *ang = propio + obj->GetAngulo();
    } else {
        Vector3D q = local;
        *ang = obj->GetAngulo();
        if (v && (local.x != 0.0f || local.y != 0.0f)) {
            int32_t facing = 0;
            const float largo = std::sqrt(local.x * local.x + local.y * local.y);
            GetPuntoExtremoDireccion(*v, {local.x / largo, local.y / largo}, &q, &facing, HOLGURA_ASIENTO);
            *ang = static_cast<uint32_t>(facing) + obj->GetAngulo();
        }
        *p = AMarcoMundo({q.x, q.y, 0.0f}, obj->GetPosicion(), obj->GetAngulo());
    }
    p->z = obj->GetPosicion().z + (v ? v->GetAltura() : 0.0f);
    *pol = PoligonoDesde(obj, *p);
    anguloDeseado = *ang;
    cara.QuitaReserva(obj, yo);
    cara.ReservaPlaza(obj, yo, asiento, valor);
    marcaAsientos = cara.GetMarcaOcupacion(obj);
    if (!*pol || !IsPuntoAptoAproximacion(claseCalculo, *pol, *p))
        return yo && BuscaPuntoAcceso(obj, yo->GetPosicion(), claseCalculo, true, p, pol, ang);
    p->z = (*pol)->GetAlturaEn(p->x, p->y);
    return true;
}

int32_t Aproximador::CalculaPosicionAsiento(int32_t asiento, uint32_t /*codigoPostura*/, Vector3D* p,
                                            PoligonoMapa** pol, uint32_t* ang)
{
    Bicho* portador = GetObjetivo();
    const DatosAproximacion* d = portador ? portador->GetDatosAproximacion() : nullptr;
    if (!d || !GetCaraHabitaculoAproximacion().IsUsable(portador)) return 1;
    const PuntoAproximacion* q = nullptr;
    for (int32_t i = 0; i < d->GetNumPuntos() && !q; ++i)
        if (d->GetPunto(i)->asiento == asiento) q = d->GetPunto(i);
    if (!q) return 1;
    // The seats' entry animations are read from the cabin, which publishes none yet: the point
    // itself is used.
    Vector3D local = q->posicion;
    VolumenColision* v = portador->GetVolumenColision();
    uint32_t giro = 0;
    if (v && (local.x != 0.0f || local.y != 0.0f)) {
        const float largo = std::sqrt(local.x * local.x + local.y * local.y);
        int32_t facing = 0;
        GetPuntoExtremoDireccion(*v, {local.x / largo, local.y / largo}, &local, &facing, HOLGURA_ASIENTO);
        giro = static_cast<uint32_t>(facing);
    }
    *p = AMarcoMundo({local.x, local.y, 0.0f}, portador->GetPosicion(), portador->GetAngulo());
    p->z = portador->GetPosicion().z + (v ? v->GetAltura() : 0.0f);
    *ang = giro + portador->GetAngulo();
    *pol = PoligonoDesde(portador, *p);
    if (*pol) p->z = (*pol)->GetAlturaEn(p->x, p->y);
    return 1;
}
