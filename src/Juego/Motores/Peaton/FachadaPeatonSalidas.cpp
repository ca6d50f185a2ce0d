// Facades: the ways off a facade: over the top onto the floor above, over a fence on the top
// edge, onto a gutter cable, in through a window, letting go (onto the floor below, into water,
// or out onto the nearest floor within 80), the jump down from the base, and the wounded fall.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/FachadaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

using namespace fachada_peaton;

namespace {

constexpr float SUBIDA_SALIDA = 44.29f;  // the exit over the top rises this much
constexpr float AVANCE_SALIDA = 25.18f;  // and ends this far ahead on the floor above
constexpr float AVANCE_VALLA = 39.68f;  // the exit over a fence ends this far ahead
constexpr float ALTURA_COLOCACION = 11.0f;  // the forward placement looks from this above
constexpr float MARGEN_VENTANA = 3.0f;  // a floor this little below the inside of a window counts
constexpr float VELOCIDAD_SALTO = -9.450001f;  // the jump down's vertical speed after its start
constexpr float CAIDA_SALTO = 12.73f;  // and its first drop
constexpr float GRAVEDAD = 3.0f;
constexpr float CAIDA_AGUA = 40.0f;  // letting go over water drops this much at once
constexpr float DISTANCIA_ATERRIZAJE = 80.0f;  // letting go looks this far for a floor
constexpr float RETRANQUEO = 0.2f;  // past a crossed edge
constexpr int32_t ESPECIAL_VENTANA = 5;  // the special move of a window passage

bool Transitable(const PoligonoMapa* p) { return p != nullptr && p->IsTransitable(); }

}  // namespace

bool FachadaPeaton::IsSueloSalto(const PoligonoMapa* p) { return Transitable(p) && p->tipoTerreno != TERRENO_AGUA; }

// ---- Over the top and over a fence -----------------------------------------------------------

void FachadaPeaton::TomaElementoArriba(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    switch (m.tipoElementoArriba) {
    case ELEMENTO_VALLA: {
        Bicho* valla = static_cast<Bicho*>(m.elementoArriba);
        if (valla == nullptr || GetDatosValla(valla) == nullptr) {
            m.FinalizaMovimiento();
            return;
        }
        b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
        b->SetPosAnimMotor(b->GetPosicion());
        m.estado = MOV_EN_CURSO;
        SubeAValla(m);
        return;
    }
    case ELEMENTO_CANALON:
        if (m.elementoArriba == nullptr) {
            m.FinalizaMovimiento();
            return;
        }
        TomaCanalon(m, static_cast<Cable*>(m.elementoArriba));
        return;
    case ELEMENTO_SALIDA:
        b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
        if (m.fachada == nullptr || !m.fachada->pequenia) b->SetPosAnimMotor(b->GetPosicion());
        m.estado = MOV_EN_CURSO;
        SaleArriba(m);
        return;
    default: return;
    }
}

void FachadaPeaton::SaleArriba(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.SetEstado(EP_FACHADA_SALE_ARRIBA);
    b->SetEstadoFisico(FST_ANDANDO);
    m.salidaColocada = 0;
    const Vector3D p = b->GetPosicion();
    m.puntoIntermedio = {p.x, p.y, p.z + SUBIDA_SALIDA};
    if ((m.capacidades & CAP_FACHADA_SALIR_POR_ARRIBA) != 0) {
        const bool pequenia = m.fachada != nullptr && m.fachada->pequenia;
        const int32_t anim = pequenia ? ANIM_FACHADA_SAL_POR_ARRIBA_PEQUE : ANIM_FACHADA_SALIR_POR_ARRIBA;
        m.PonAnimacionMotor(anim, -1);
        m.peticion.Aplica();
        if (pequenia) {
            float cima[3] = {p.x, p.y, p.z};
            if (m.fachada->GetPuntoSalidaArriba(b, cima) != 0) cima[2] = p.z;
            b->SetPosAnimMotor({p.x, p.y, p.z - (SUBIDA_SALIDA - std::fabs(cima[2] - p.z))});
        }
        SubeHastaIntermedio(m, anim, SUBIDA_SALIDA);
        return;
    }
    SubeHastaIntermedio(m, -1, SUBIDA_SALIDA);
}

void FachadaPeaton::SubeAValla(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.SetEstado(EP_FACHADA_A_VALLA);
    b->SetEstadoFisico(FST_ANDANDO);
    const Vector3D p = b->GetPosicion();
    m.puntoIntermedio = {p.x, p.y, p.z + ALTURA_VALLA};
    if ((m.capacidades & CAP_FACHADA_ENCARAMARSE_A_VALLA) != 0) {
        m.PonAnimacionMotor(ANIM_FACHADA_ENCARAMARSE_A_VALLA, -1);
        SubeHastaIntermedio(m, ANIM_FACHADA_ENCARAMARSE_A_VALLA, ALTURA_VALLA);
        return;
    }
    SubeHastaIntermedio(m, -1, ALTURA_VALLA);
}

void FachadaPeaton::SubeHastaIntermedio(MotorPeaton& m, int32_t animacion, float altura)
{
    Bicho* b = m.bicho;
    if (animacion >= 0) {
        // The rise ends at the animation's first event; an animation without one rises all
        // through, so that the step ahead still starts from over the top.
        int32_t e = b->GetFrameEventoAnimacion(animacion, nullptr);
        if (e <= 0) e = m.cuentaAnimacion;
        if (e <= 0) e = 1;
        m.marcaCuenta = m.cuentaAnimacion - e;
        m.velocidadVertical = altura / static_cast<float>(e);
        return;
    }
    m.destino.destino = m.puntoIntermedio;
    m.destino.poligono = b->GetPoligono();
    b->SetPosicion(m.puntoIntermedio, b->GetPoligono(), b->GetAngulo());
    m.cuentaAnimacion = 1;
    m.marcaCuenta = 0;
    m.velocidadVertical = 0.0f;
}

// Ahead along the heading at the given distance, on the first walkable floor the line reaches.
void FachadaPeaton::ColocaDelante(MotorPeaton& m, float distancia)
{
    Bicho* b = m.bicho;
    const Vector3D p = b->GetPosicion();
    const float a = UnidadesARadianes(static_cast<int32_t>(b->GetAngulo()));
    const Punto2D dir{std::cos(a), std::sin(a)};
    Vector3D q{p.x + distancia * dir.x, p.y + distancia * dir.y, p.z + ALTURA_COLOCACION};
    PoligonoMapa* poligono = PoligonoBajo(m, q);
    bool cruzado = false;
    TramoPoligono* tramo = nullptr;
    // At most as many crossings as the scene has polygons: a malformed ring never loops for ever.
    for (int32_t vueltas = 0; poligono != nullptr && !Transitable(poligono) && vueltas < 4096; ++vueltas) {
        const float t = poligono->CruceRecta({q.x, q.y}, dir, &tramo);
        if (tramo == nullptr || t < 0.0f) {
            poligono = nullptr;
            break;
        }
        q.x += t * dir.x;
        q.y += t * dir.y;
        PoligonoMapa* vecino =
            tramo->vecino != nullptr ? tramo->vecino : (tramo->gemelo != nullptr ? tramo->gemelo->poligono : nullptr);
        poligono = vecino;
        cruzado = true;
    }
    if (poligono == nullptr || !Transitable(poligono)) return;
    if (cruzado && tramo != nullptr) {
        // 0.2 past the edge along its inward normal, or half way to where the normal leaves.
        const float l = std::hypot(tramo->dx, tramo->dy);
        Punto2D n = l > 0.0f ? Punto2D{-tramo->dy / l, tramo->dx / l} : Punto2D{dir.x, dir.y};
        if (n.x * dir.x + n.y * dir.y < 0.0f) n = {-n.x, -n.y};
        const Punto2D borde{q.x, q.y};
        q.x = borde.x + RETRANQUEO * n.x;
        q.y = borde.y + RETRANQUEO * n.y;
        if (!poligono->ContienePunto(q.x, q.y)) {
            TramoPoligono* otro = nullptr;
            const float t = poligono->CruceRecta(borde, n, &otro);
            if (t > 0.0f) {
                q.x = borde.x + 0.5f * t * n.x;
                q.y = borde.y + 0.5f * t * n.y;
            }
        }
    }
    m.destino.destino = {q.x, q.y, poligono->GetAlturaEn(q.x, q.y)};
    m.destino.poligono = poligono;
    m.AplicaPaso();
}

void FachadaPeaton::TerminaSalidaArriba(MotorPeaton& m)
{
    if (!m.salidaColocada) {
        m.destino.destino = m.puntoIntermedio;
        m.AplicaPaso();
        ColocaDelante(m, AVANCE_SALIDA);
        m.salidaColocada = 1;
    }
    AlSuelo(m);
}

void FachadaPeaton::TerminaSubidaAValla(MotorPeaton& m)
{
    if (m.marcaCuenta < m.cuentaAnimacion) {
        m.destino.destino = m.puntoIntermedio;
        m.AplicaPaso();
        ColocaDelante(m, AVANCE_VALLA);
    }
    AlSuelo(m);
}

void FachadaPeaton::AlSuelo(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.QuitaAnimacionMotor();
    m.ActualizaTipoSuelo();
    m.PideAnimacionReposo();
    m.PonEstadoFinalizando();
    m.MarcaLlegado();
    b->SetVelocidadAnimacion(m.velocidadAnimacion);
    b->QuitaPosAnimMotor();
    b->QuitaAnguloAnimForzado();
    Desregistra(m);
    m.movimientoLibre = 1;
}

bool MotorPeaton::FachadaSalPorArriba()
{
    if (FachadaPeaton::Inmovilizado(*this)) return true;
    if (actividad != ACT_FACHADA || bicho == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    movimientoLibre = 0;
    bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    if (fachada == nullptr || !fachada->pequenia) bicho->SetPosAnimMotor(bicho->GetPosicion());
    estado = MOV_EN_CURSO;
    FachadaPeaton::SaleArriba(*this);
    return false;
}

bool MotorPeaton::FachadaEncaramarseAValla(Bicho* valla)
{
    if (FachadaPeaton::Inmovilizado(*this)) return true;
    if (actividad != ACT_FACHADA || bicho == nullptr || valla == nullptr || GetDatosValla(valla) == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    bicho->SetPosAnimMotor(bicho->GetPosicion());
    movimientoLibre = 0;
    estado = MOV_EN_CURSO;
    FachadaPeaton::SubeAValla(*this);
    return false;
}

void MotorPeaton::PasoFachadaSaleArriba()
{
    if (bicho == nullptr) return;
    const int32_t antes = cuentaAnimacion--;
    if (marcaCuenta < antes - 1) {
        destino.destino.z += velocidadVertical;
        AplicaPaso();
    }
    if (cuentaAnimacion == marcaCuenta) {
        FachadaPeaton::ColocaDelante(*this, 25.18f);
        salidaColocada = 1;
    }
    if (cuentaAnimacion <= 0) FachadaPeaton::TerminaSalidaArriba(*this);
}

void MotorPeaton::PasoFachadaAValla()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    if (static_cast<uint32_t>(marcaCuenta) < static_cast<uint32_t>(cuentaAnimacion)) {
        destino.destino.z += velocidadVertical;
        AplicaPaso();
    } else if (cuentaAnimacion == marcaCuenta) {
        FachadaPeaton::ColocaDelante(*this, 39.68f);
    }
    if (cuentaAnimacion <= 0) FachadaPeaton::TerminaSubidaAValla(*this);
}

// Onto the gutter cable on the top edge: the cable is kept as the top element while the
// character hangs from it.
bool MotorPeaton::FachadaPasaAPalo(Cable* canalon)
{
    if (FachadaPeaton::Inmovilizado(*this)) return true;
    if (actividad != ACT_FACHADA || bicho == nullptr || canalon == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    ColocaEnDestino();
    movimientoLibre = 0;
    FachadaPeaton::TomaCanalon(*this, canalon);
    bicho->SetVelocidadAnimacion(velocidadAnimFachada);
    return false;
}

void FachadaPeaton::TomaCanalon(MotorPeaton& m, Cable* canalon)
{
    m.cableEnUso = nullptr;
    m.tipoElementoArriba = ELEMENTO_CANALON;
    m.elementoArriba = canalon;
    m.estado = MOV_EN_CURSO;
    m.SetEstado(EP_FACHADA_A_CABLE);
    m.PonAnimacionMotor(ANIM_SAL_PALO_POR_ARRIBA, -1);
}

Cable* MotorPeaton::CanalonEnUso() const
{
    if (cableEnUso != nullptr) return cableEnUso;
    return tipoElementoArriba == ELEMENTO_CANALON ? static_cast<Cable*>(elementoArriba) : nullptr;
}

void MotorPeaton::OlvidaCanalon()
{
    cableEnUso = nullptr;
    if (tipoElementoArriba == ELEMENTO_CANALON) {
        tipoElementoArriba = 0;
        elementoArriba = nullptr;
    }
}

void MotorPeaton::PasoFachadaACable()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    Cable* c = CanalonEnUso();
    if (c == nullptr || c->numNodos < 2 || c->nodos.size() < static_cast<size_t>(c->numNodos)) {
        FinalizaMovimiento();
        return;
    }
    // The cable's nearest point on its first-to-last line.
    const NodoCable& a = c->nodos.front();
    const NodoCable& z = c->nodos[static_cast<size_t>(c->numNodos - 1)];
    const Vector3D& p = bicho->GetPosicion();
    const float dx = z.x - a.x, dy = z.y - a.y, dz = z.z - a.z;
    const float l2 = dx * dx + dy * dy;
    float t = l2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    destino.destino = {a.x + t * dx, a.y + t * dy, a.z + t * dz};
    AplicaPaso();
    c->AnadeBicho(bicho);
    bicho->QuitaOrdenDibujo();
    QuitaAnimacionMotor();
    SetEstado(EP_CANALON_QUIETO);
    bicho->SetEstadoFisico(FST_PASANDO_CANALON);
    estado = MOV_TERMINADO;
    movimientoLibre = 1;
}

const DatosVentana* FachadaPeaton::Ventana(const Bicho* ventana)
{
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return nullptr;
    return GetServiciosColocacion().GetDatosVentana(ventana);
}

// In through a window that gives access from the facade: from its entry point, through to its
// pass point on the other side. The climber stays listed on the facade.
bool MotorPeaton::ColarseEnVentanaDesdeFachada(Bicho* ventana)
{
    if (FachadaPeaton::Inmovilizado(*this)) return true;
    const DatosVentana* d = FachadaPeaton::Ventana(ventana);
    if (actividad != ACT_FACHADA || bicho == nullptr || d == nullptr || d->accesoFachada == 0) {
        FinalizaMovimiento();
        return false;
    }
    ventanaEnUso = ventana;
    PoligonoMapa* suelo = ventana->GetPoligono();
    destino.destino = d->entradaFachada;
    destino.poligono = suelo != nullptr && suelo->geometria != nullptr
                           ? suelo->geometria->GetPoligonoDestino(ventana->GetPosicion(), d->entradaFachada, suelo)
                           : nullptr;
    destino.angulo = ventana->GetAngulo() + 2 * CUARTO;
    destino.pasoAngulo = 0;
    ColocaEnDestino();
    estado = MOV_EN_CURSO;
    SetEstado(EP_FACHADA_A_VENTANA_T1);
    tipoEspecial = ESPECIAL_VENTANA;
    bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
    PonAnimacionMotor(ANIM_COLARSE_VENTANA_DESDE_FCHD_T1, -1);
    bicho->SetVelocidadAnimacion(velocidadAnimFachada);
    movimientoLibre = 0;
    return false;
}

void MotorPeaton::PasoFachadaAVentanaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const DatosVentana* d = FachadaPeaton::Ventana(ventanaEnUso);
    if (d == nullptr) {
        FinalizaMovimiento();
        return;
    }
    destino.angulo = d->angulo;
    destino.pasoAngulo = 0;
    SetEstado(EP_FACHADA_A_VENTANA_T2);
    tipoEspecial = ESPECIAL_VENTANA;
    PonAnimacionMotor(ANIM_COLARSE_VENTANA_T2, -1);
    destino.destino = {d->salida.x, d->salida.y, d->salida.z};
    destino.poligono = d->salida.poligono;
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    bicho->SetApoyoObjeto(ventanaEnUso);
}

void MotorPeaton::PasoFachadaAVentanaT2()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
    const float suelo = destino.poligono != nullptr
                            ? destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y)
                            : destino.destino.z;
    if (suelo + MARGEN_VENTANA >= destino.destino.z) {
        actividad = ACT_LIBRE;
        QuitaAnimacionMotor();
        bicho->SetEstadoFisico(FST_ANDANDO);
        destino.destino.z = suelo;
        PonEstadoFinalizando();
        PideAnimacionReposo();
        MarcaLlegado();
    } else {
        velocidadVertical = -1.0f;
        PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
        SetBloqueo(true);
        EmpiezaCaida();
    }
    movimientoLibre = 1;
    ColocaEnDestino();
}

// ---- Letting go and jumping down ----------------------------------------------------------------

bool FachadaPeaton::CalculaCaidaDesdeFachada(MotorPeaton& m, float w, Punto2D& paso, Vector3D& punto,
                                             PoligonoMapa*& poligono)
{
    Bicho* b = m.bicho;
    if (m.actividad != ACT_FACHADA || m.fachada == nullptr) return false;
    const Vector3D p = b->GetPosicion();
    const Vector3D& d = m.dirFachada;
    const float l = std::hypot(d.x, d.y);
    if (!(l > 0.0f)) return false;
    const Punto2D u{d.x / l, d.y / l};
    const Punto2D sondas[3] = {{u.y, -u.x}, {u.x, u.y}, {-u.x, -u.y}};
    bool hallado = false;
    for (const Punto2D& s : sondas) {
        const Vector3D fin{p.x + DISTANCIA_ATERRIZAJE * s.x, p.y + DISTANCIA_ATERRIZAJE * s.y, p.z};
        RecorridoSegmento r;
        if (r.Empieza(p, fin, b->GetPoligono()) != 0) continue;
        // One step per polygon crossed; a walk stops at the end, at an edge without a neighbour,
        // or after as many crossings as a scene may have.
        for (int32_t k = 0; k < 4096 && r.activo && r.Siguiente(); ++k) {}
        PoligonoMapa* ultimo = r.poligonoActual;
        if (ultimo == nullptr || !ultimo->IsTransitable() || (ultimo->flags & POLIGONO_ALAMBRADA) != 0 ||
            !m.IsSueloPermitido(ultimo))
            continue;
        const Vector3D q = r.t >= 1.0f ? fin : r.GetPunto();
        punto = {q.x, q.y, p.z};
        poligono = ultimo;
        hallado = true;
        break;
    }
    if (!hallado) return false;
    poligono->AcercaAlCentro(punto.x, punto.y);
    const float f = poligono->GetAlturaEn(punto.x, punto.y);
    const int32_t n = MotorPeaton::TicksCaidaFachada(p.z, w, f);
    paso = {(punto.x - p.x) / static_cast<float>(n), (punto.y - p.y) / static_cast<float>(n)};
    punto.z = f;
    return true;
}

int32_t MotorPeaton::TicksCaidaFachada(float h, float w, float f)
{
    int32_t n = 0;
    // A floor above the start is reached on the first tick; a speed that never falls (not a
    // number) is cut off.
    do {
        h += w;
        ++n;
        w -= GRAVEDAD;
    } while (h > f && n < 100000);
    return n;
}

void FachadaPeaton::SaltaDeFachada(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    Desregistra(m);
    m.velocidad = Punto2D{};
    m.destino.dx = m.destino.dy = 0.0f;
    m.velocidadVertical = -1.0f;
    m.SetBloqueo(true);
    m.SetEstado(EP_CAYENDO_DE_FACHADA);
    m.tipoEspecial = 1;
    b->SetEstadoFisico(FST_CAYENDO);
    m.peticion.PonCapa2(0);
    m.PonAnimacionMotor(ANIM_FACHADA_SALTAR_T1, -1);
    m.faseSalto = 1;
    m.aterrizandoSalto = 0;
    m.zInicioCaida = b->GetPosicion().z;
    m.estado = MOV_EN_CURSO;
    b->SetVelocidadAnimacion(m.velocidadAnimFachada);
}

int32_t MotorPeaton::SaltaDesdeFachada()
{
    if (inmovilizado) return 1;
    finPendiente = 0;
    if (IsPegandoseAFachada()) SalDeEstado();
    if (fachada == nullptr || actividad != ACT_FACHADA || bicho == nullptr) {
        if (actividad != ACT_AIRE) FinalizaMovimiento();
        return 1;
    }
    GeometriaEscenario* g = FachadaPeaton::Geometria(*this);
    if (g == nullptr) return 1;
    const Vector3D p = bicho->GetPosicion();
    if (g->GetPoligonoBajoPunto(p.x, p.y, p.z) == nullptr) {
        PoligonoMapa* encima = g->GetPoligonoEncima(p.x, p.y, p.z);
        if (encima == nullptr) {
            FinalizaMovimiento();
            return 1;
        }
        const Vector3D q{p.x, p.y, encima->GetAlturaEn(p.x, p.y)};
        bicho->SetPosicion(q, encima, bicho->GetAngulo());
        destino.destino = q;
        destino.poligono = encima;
    }
    TerminaCambioFachada();
    const Vector3D pos = bicho->GetPosicion();
    PoligonoMapa* actual = bicho->GetPoligono();
    const int32_t terreno = actual != nullptr ? actual->tipoTerreno : -1;
    PoligonoMapa* bajo = FachadaPeaton::PoligonoBajo(*this, pos);
    if (bajo != nullptr && bajo->IsTransitable() && bajo->tipoTerreno != TERRENO_AGUA &&
        (bajo->flags & (POLIGONO_ALAMBRADA | POLIGONO_SOLOAGACHADO)) == 0) {
        SetReglaSuelo(terreno == TERRENO_AGUA || terreno == TERRENO_AGUA + 1 ? 1 : 0);
        FachadaPeaton::SaltaDeFachada(*this);
        return 0;
    }
    if (terreno == TERRENO_AGUA && IsSueloPermitido(actual) && (actual->flags & POLIGONO_ALAMBRADA) == 0 &&
        bajo != nullptr && bajo->IsTransitable()) {
        // Into the water below: a drop of 40 at once, then the fall into it. The character stays
        // on the facade's list.
        SetBloqueo(true);
        EmpiezaCaida();
        estado = MOV_EN_CURSO;
        velocidadVertical = -1.0f;
        PonAnimacionMotor(ANIM_FACHADA_SALTAR_T3, 0);
        destino.destino = {pos.x, pos.y, pos.z - CAIDA_AGUA};
        destino.poligono = actual;
        AplicaPaso();
        PonAlturas(10.0f, 10.0f, 1);
        SetReglaSuelo(1);
        return 0;
    }
    Punto2D paso;
    Vector3D punto;
    PoligonoMapa* poligono = nullptr;
    if (!FachadaPeaton::CalculaCaidaDesdeFachada(*this, -1.0f, paso, punto, poligono)) {
        FinalizaMovimientoSiPuede();
        return 1;
    }
    QuitaAnimacionMotor();
    FachadaPeaton::Desregistra(*this);
    bicho->SetVelocidadAnimacion(velocidadAnimFachada);
    velocidad = paso;
    destino.dx = paso.x;
    destino.dy = paso.y;
    velocidadVertical = -1.0f;
    peticion.PonCapa2(0);
    PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
    SetReglaSuelo(poligono->tipoTerreno == TERRENO_AGUA ? 1 : 0);
    SetBloqueo(true);
    // Out towards the landing point found: the fall towards a point with that step.
    puntoAterrizajeSalto = punto;
    poligonoPuntoAterrizaje = poligono;
    SaltoPeaton::EmpiezaCaida(*this, true);
    estado = MOV_EN_CURSO;
    return 0;
}

// The step of the falls from a facade: in place, or straight down by the vertical speed, which
// then grows by the fall's acceleration.
void FachadaPeaton::PasoCaidaVertical(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    const Vector3D p = b->GetPosicion();
    m.destino.destino = p;
    m.destino.poligono = b->GetPoligono();
    m.destino.angulo = b->GetAngulo();
    m.destino.dx = m.destino.dy = 0.0f;
}

void MotorPeaton::PasoCayendoDeFachada()
{
    if (bicho == nullptr) return;
    FachadaPeaton::PasoCaidaVertical(*this);
    if (faseSalto == 2) {
        destino.destino.z += velocidadVertical;
        velocidadVertical -= GRAVEDAD;
    }
    if (!IsPasoAceptado(destino)) {
        SaltoPeaton::CaidaBloqueada(*this);
        return;
    }
    const float suelo = destino.poligono != nullptr
                            ? destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y)
                            : destino.destino.z;
    if (faseSalto == 1) {
        if (--cuentaAnimacion <= 0) {
            const float antes = destino.destino.z;
            velocidadVertical = VELOCIDAD_SALTO;
            destino.destino.z -= CAIDA_SALTO;
            if (suelo <= antes - CAIDA_SALTO) {
                PonAnimacionMotor(ANIM_FACHADA_SALTAR_T2, 0);
                faseSalto = 2;
            } else {
                destino.destino.z = suelo;
                if (CompruebaCaida(std::fabs(zInicioCaida - destino.destino.z), destino)) {
                    PonAnimacionMotor(ANIM_CAIDA_GRANDE, bicho->GetFramesAnimacion(ANIM_CAIDA_GRANDE) - 1);
                    aterrizandoSalto = 1;
                } else {
                    PonAnimacionMotor(ANIM_FACHADA_SALTAR_T3, -1);
                }
                faseSalto = 3;
            }
        }
    } else if (faseSalto == 2) {
        if (!(suelo > destino.destino.z)) {
            const bool sigue =
                destino.destino.z + velocidadVertical > suelo || IsCaidaDanina(std::fabs(zInicioCaida - suelo));
            if (!sigue && !aterrizandoSalto) {
                actividad = ACT_LIBRE;
                bicho->SetEstadoFisico(FST_ANDANDO);
                PonAnimacionMotor(ANIM_FACHADA_SALTAR_T3, 0);
                aterrizandoSalto = 1;
            }
        } else {
            const bool grande = CompruebaCaida(std::fabs(zInicioCaida - destino.destino.z), destino);
            destino.destino.z = suelo;
            actividad = ACT_LIBRE;
            bicho->SetEstadoFisico(FST_ANDANDO);
            if (grande) {
                PonAnimacionMotor(ANIM_CAIDA_GRANDE, bicho->GetFramesAnimacion(ANIM_CAIDA_GRANDE) - 1);
            } else {
                PonAnimacionMotor(ANIM_FACHADA_SALTAR_T3, -1);
            }
            aterrizandoSalto = 1;
            faseSalto = 3;
        }
    } else if (faseSalto == 3) {
        if (--cuentaAnimacion <= 0) {
            DejaLibreEnSuelo();
            movimientoLibre = 1;
        }
    }
    AplicaPaso();
}

// ---- The wounded fall ----------------------------------------------------------------------------

void MotorPeaton::CaeHeridoDeFachada()
{
    SetEstado(EP_CAE_HERIDO_FACHADA);
    if (bicho == nullptr) return;
    flags |= PEATON_CAIDO;
    movimientoLibre = 0;
    inmovilizado = inmovilizadoFijo = 1;
    bicho->SetEstadoFisico(FST_CAYENDO);
    peticion.PonCapa2(0);
    peticion.PideUnaVez(ANIM_FACHADA_CAERSE_HERIDO_T1);
    animacionActual = ANIM_FACHADA_CAERSE_HERIDO_T1;
    cuentaAnimacion = bicho->GetFramesAnimacion(ANIM_FACHADA_CAERSE_HERIDO_T1);
    faseCaidaHerido = 1;
    aterrizandoHerido = 0;
    zInicioCaida = bicho->GetPosicion().z;
}

void MotorPeaton::PasoCaeHeridoFachada()
{
    if (bicho == nullptr) return;
    FachadaPeaton::PasoCaidaVertical(*this);
    if (faseCaidaHerido == 2) {
        destino.destino.z += velocidadVertical;
        velocidadVertical -= GRAVEDAD;
    }
    if (!IsPasoAceptado(destino)) {
        // A refused step does not hold the body in the air: it keeps falling straight down.
        PoligonoMapa* bajo = FachadaPeaton::PoligonoBajo(*this, destino.destino);
        destino.poligono = bajo != nullptr ? bajo : bicho->GetPoligono();
    }
    const auto pide = [this](int32_t anim) {
        peticion.PideUnaVez(anim);
        animacionActual = anim;
        cuentaAnimacion = bicho->GetFramesAnimacion(anim);
    };
    const float suelo = destino.poligono != nullptr
                            ? destino.poligono->GetAlturaEn(destino.destino.x, destino.destino.y)
                            : destino.destino.z;
    if (faseCaidaHerido == 1) {
        if (--cuentaAnimacion <= 0) {
            pide(ANIM_FACHADA_CAERSE_HERIDO_T2);
            faseCaidaHerido = 2;
            velocidadVertical = -3.0f;
        }
    } else if (faseCaidaHerido == 2) {
        if (suelo > destino.destino.z) {
            CompruebaCaida(std::fabs(zInicioCaida - destino.destino.z), destino);
            destino.destino.z = suelo;
            if (!aterrizandoHerido) {
                pide(ANIM_FACHADA_CAERSE_HERIDO_T3);
            } else {
                cuentaAnimacion = bicho->GetFramesAnimacion(ANIM_FACHADA_CAERSE_HERIDO_T3);
            }
            aterrizandoHerido = 1;
            faseCaidaHerido = 3;
        } else if (suelo >= destino.destino.z + velocidadVertical && !aterrizandoHerido) {
            pide(ANIM_FACHADA_CAERSE_HERIDO_T3);
            aterrizandoHerido = 1;
        }
    } else if (faseCaidaHerido == 3) {
        if (--cuentaAnimacion <= 0) {
            DejaLibreEnSuelo();
        }
    }
    AplicaPaso();
}

// ---- Leaving a transition state at once ----------------------------------------------------------

void MotorPeaton::SalDeEstadoFachada()
{
    if (bicho == nullptr) return;
    switch (estadoPeaton) {
    case EP_FACHADA_PEGANDOSE: FachadaPeaton::TerminaPegado(*this, true); break;
    case EP_FACHADA_PEGANDOSE_SIN_ANIMACION: FachadaPeaton::TerminaPegado(*this, false); break;
    case EP_FACHADA_PEGANDOSE_ARRIBA: FachadaPeaton::TerminaPegadoArriba(*this); break;
    case EP_FACHADA_PEGANDOSE_VALLA: FachadaPeaton::TerminaSaltoValla(*this); break;
    case EP_FACHADA_SALE_ARRIBA: FachadaPeaton::TerminaSalidaArriba(*this); break;
    case EP_FACHADA_A_VALLA: FachadaPeaton::TerminaSubidaAValla(*this); break;
    default: break;
    }
}
