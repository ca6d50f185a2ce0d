// Moving a walking character over a low obstacle of the map: climbing onto a ledge or hopping
// down from it across a map edge, vaulting a railing or a fence, and jumping off an edge on a
// computed arc; with the per-tick arc, fall and ground steps every jump and fall uses. Each
// request checks everything before it places the character, so a refusal (state word 3)
// leaves it where it stood; an immobilised character ignores them all.
#include "Juego/Motores/Peaton/SaltoPeaton.h"

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

using medidas_peaton::Grados;

constexpr uint32_t GRADO = Grados(1.0);
constexpr float SUBIDA_ENCARAMARSE = 45.0f;
constexpr float AVANCE_SALTITO = 24.7757f;
constexpr float INICIO_BARANDA = 22.14f;  // the jump starts this far from the railing
constexpr float SALTO_BARANDA = 42.7f;  // and covers this much across it
constexpr float FIN_ARCO = 38.3671f;  // the arc ends this far below its start
constexpr float LIMITE_ALTURA = 10.0f;
constexpr float TRAMO_CORTO = 20.0f;  // an edge this long or shorter is aimed at its middle
constexpr float AVANCE_TRAMO = 0.9f;
constexpr float ATRAS_PRECIPICIO = 12.0f;
constexpr float SALTO_PRECIPICIO = 30.2f;
constexpr float FUERA_POLIGONO = 1.00001f;
constexpr float DENTRO_POLIGONO = 0.999999f;
constexpr float FRENO_CAIDA = 0.8f;
constexpr float GRAVEDAD = 3.0f;
constexpr float VELOCIDAD_FIN_PRECIPICIO = -13.0f;
constexpr int32_t RADIO_CAIDA_CABEZA = 30;
constexpr uint32_t CUARTO_VUELTA = 0x40000000u;

Punto2D Origen(const TramoPoligono* t) { return t->origen != nullptr ? *t->origen : Punto2D{}; }

float AlturaSuperficie(const PoligonoMapa* p, float x, float y, float porDefecto)
{
    return medidas_peaton::AlturaEn(p, x, y, porDefecto);
}

// The railing record a fence entity publishes; null for anything else.
const DatosValla* Baranda(const Bicho* valla)
{
    if (valla == nullptr || valla->GetTipoCompor() != TIPO_VALLA) return nullptr;
    return static_cast<const DatosValla*>(valla->GetDatosTipo());
}

// The railing's unit normal (left of its direction); false for a railing without length.
bool Normal(const DatosValla& d, Punto2D& n)
{
    const float dx = d.posFin.x - d.posIni.x;
    const float dy = d.posFin.y - d.posIni.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    if (!(largo > 0.0f)) return false;
    n = Punto2D{-dy / largo, dx / largo};
    return true;
}

// Whether the railing may be jumped from the side of the point, and that side (negative: true).
bool LadoPermitido(const DatosValla& d, const Punto2D& n, const Vector3D& p, bool& negativo)
{
    const float s = (p.x - d.posIni.x) * n.x + (p.y - d.posIni.y) * n.y;
    negativo = s < 0.0f;
    return negativo ? d.haciaIzquierda != 0 : d.haciaDerecha != 0;
}

// The point of the railing nearest to p: the projection clamped to the end points.
Punto2D PuntoMasCercano(const DatosValla& d, const Vector3D& p)
{
    const float dx = d.posFin.x - d.posIni.x;
    const float dy = d.posFin.y - d.posIni.y;
    const float t = ((p.x - d.posIni.x) * dx + (p.y - d.posIni.y) * dy) / (dx * dx + dy * dy);
    if (t >= 1.0f) return Punto2D{d.posFin.x, d.posFin.y};
    if (t <= 0.0f) return Punto2D{d.posIni.x, d.posIni.y};
    return Punto2D{d.posIni.x + t * dx, d.posIni.y + t * dy};
}

}  // namespace

// ---- The step routines ---------------------------------------------------------------------------

void SaltoPeaton::PasoParabolaTick(MotorPeaton& m, int32_t n, int32_t k)
{
    Bicho* b = m.bicho;
    if (b == nullptr || n <= 0) return;
    const Vector3D& p = b->GetPosicion();
    m.destino.dx = m.pasoSalto.x;
    m.destino.dy = m.pasoSalto.y;
    m.destino.destino.x = p.x + m.pasoSalto.x;
    m.destino.destino.y = p.y + m.pasoSalto.y;
    PoligonoMapa* suelo = b->GetPoligono();
    m.destino.poligono = suelo != nullptr && suelo->geometria != nullptr
                             ? suelo->geometria->GetPoligonoDestino(p, m.destino.destino, suelo)
                             : nullptr;
    if (m.destino.poligono == nullptr) return;
    const float u = static_cast<float>(k + 1) / static_cast<float>(n);
    const float dz = u * (u * m.coefSaltoA + m.coefSaltoB) + (m.zInicioSalto - p.z);
    m.velocidadVertical = dz;
    m.destino.destino.z = p.z + dz;
}

void SaltoPeaton::PasoParabola(MotorPeaton& m, int32_t n) { PasoParabolaTick(m, n, n - m.cuentaAnimacion); }

void SaltoPeaton::PasoCaida(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    if (b == nullptr) return;
    const Vector3D& p = b->GetPosicion();
    m.destino.dx = FRENO_CAIDA * m.velocidad.x;
    m.destino.dy = FRENO_CAIDA * m.velocidad.y;
    m.destino.destino = Vector3D{p.x + m.destino.dx, p.y + m.destino.dy, p.z + m.velocidadVertical};
    const PoligonoMapa* suelo = b->GetPoligono();
    PoligonoMapa* bajo =
        suelo != nullptr && suelo->geometria != nullptr
            ? suelo->geometria->GetPoligonoBajoPunto(m.destino.destino.x, m.destino.destino.y, m.destino.destino.z)
            : nullptr;
    if (bajo != nullptr && bajo->IsTransitable() && (m.poligonoAterrizaje == nullptr || m.poligonoAterrizaje == bajo)) {
        m.destino.poligono = bajo;
    } else {
        // Straight down.
        m.destino.destino.x = p.x;
        m.destino.destino.y = p.y;
        m.destino.poligono = b->GetPoligono();
    }
    m.velocidadVertical -= GRAVEDAD;
}

void SaltoPeaton::PasoCaidaHaciaPunto(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    if (b == nullptr) return;
    const Vector3D& p = b->GetPosicion();
    m.destino.dx = m.velocidad.x;
    m.destino.dy = m.velocidad.y;
    m.destino.destino = Vector3D{p.x + m.destino.dx, p.y + m.destino.dy, p.z + m.velocidadVertical};
    const PoligonoMapa* suelo = b->GetPoligono();
    PoligonoMapa* bajo =
        suelo != nullptr && suelo->geometria != nullptr
            ? suelo->geometria->GetPoligonoBajoPunto(m.destino.destino.x, m.destino.destino.y, m.destino.destino.z)
            : nullptr;
    if (bajo == nullptr || (m.poligonoAterrizaje != nullptr && m.poligonoAterrizaje == bajo)) {
        m.destino.destino.x = p.x;
        m.destino.destino.y = p.y;
        m.destino.poligono = b->GetPoligono();
    } else {
        m.destino.poligono = bajo;
    }
    m.velocidadVertical -= GRAVEDAD;
}

void SaltoPeaton::PasoVertical(MotorPeaton& m)
{
    if (m.bicho != nullptr) m.destino.destino.z = m.bicho->GetPosicion().z + m.velocidadVertical;
}

void SaltoPeaton::PasoSuelo(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    if (b == nullptr) return;
    const Vector3D p = b->GetPosicion();
    m.destino.destino.x = p.x + m.destino.dx;
    m.destino.destino.y = p.y + m.destino.dy;
    m.destino.poligono = nullptr;
    PoligonoMapa* suelo = b->GetPoligono();
    if (suelo == nullptr || suelo->geometria == nullptr) return;
    PoligonoMapa* alcanzado = nullptr;
    const Vector3D fin{m.destino.destino.x, m.destino.destino.y, p.z};
    if (!suelo->geometria->IsCaminoLibre(p, fin, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &alcanzado, nullptr, nullptr) ||
        alcanzado == nullptr)
        return;
    m.destino.poligono = alcanzado;
    m.destino.destino.z = alcanzado->GetAlturaEn(fin.x, fin.y);
}

void SaltoPeaton::PasoSueloConCaida(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    if (b == nullptr) return;
    const Vector3D p = b->GetPosicion();
    Vector3D fin{p.x + m.destino.dx, p.y + m.destino.dy, m.destino.destino.z};
    m.destino.destino.x = fin.x;
    m.destino.destino.y = fin.y;
    PoligonoMapa* suelo = b->GetPoligono();
    PoligonoMapa* alcanzado = nullptr;
    if (suelo == nullptr || suelo->geometria == nullptr ||
        !suelo->geometria->IsCaminoLibreAltura(p, fin, suelo, &alcanzado, &fin, nullptr) || alcanzado == nullptr) {
        m.destino.poligono = nullptr;
        return;
    }
    m.destino.destino = fin;
    m.destino.poligono = alcanzado;
    m.velocidadVertical -= GRAVEDAD;
    m.destino.destino.z += m.velocidadVertical;
    const float superficie = alcanzado->GetAlturaEn(fin.x, fin.y);
    if (m.destino.destino.z < superficie) m.destino.destino.z = superficie;
}

void SaltoPeaton::Aplica(MotorPeaton& m)
{
    if (m.bicho == nullptr) return;
    m.velocidad = Punto2D{m.destino.dx, m.destino.dy};
    m.alturaPrevia = m.bicho->GetPosicion().z;
    m.ColocaEnPunto(m.destino.destino, m.destino.poligono);
    m.bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
}

// ---- Ledges ---------------------------------------------------------------------------------------

void MotorPeaton::Encaramarse(TramoPoligono* tramo, const Vector3D* punto, const Vector3D* referencia)
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || tramo == nullptr || tramo->gemelo == nullptr ||
        tramo->origen == nullptr || tramo->destino == nullptr || punto == nullptr || referencia == nullptr) {
        FinalizaMovimiento();
        return;
    }
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* p = suelo != nullptr && suelo->geometria != nullptr
                          ? suelo->geometria->GetPoligonoDestino(bicho->GetPosicion(), *punto, suelo)
                          : nullptr;
    if (p == nullptr) {
        FinalizaMovimiento();
        return;
    }
    subiendoGarfio = (tramo->flags & TRAMO_BAJADA) == 0 ? 1 : 0;
    tramoEscala = subiendoGarfio ? tramo : tramo->gemelo;
    destino.dx = destino.dy = 0.0f;
    posReferencia = *referencia;
    destino.destino = *punto;
    destino.poligono = p;
    bicho->SetPosAnimMotor(*punto);
    const uint32_t h = static_cast<uint32_t>(AnguloDeVector(tramo->dy, -tramo->dx));
    if (subiendoGarfio) {
        destino.destino.z += SUBIDA_ENCARAMARSE;
    } else {
        const float a = UnidadesARadianes(static_cast<int32_t>(h));
        destino.destino.x += AVANCE_SALTITO * std::cos(a);
        destino.destino.y += AVANCE_SALTITO * std::sin(a);
        destino.poligono = p->geometria != nullptr
                               ? p->geometria->GetPoligonoSegmento(Punto2D{punto->x, punto->y},
                                                                   Punto2D{destino.destino.x, destino.destino.y}, p)
                               : nullptr;
    }
    llegaAgachado = bicho->GetEstadoFisico() == FST_AGACHADO ? 1 : 0;
    destino.angulo = h;
    if (DiferenciaAngulos(bicho->GetAngulo(), h) <= GRADO) {
        SaltoPeaton::EmpiezaEncaramarse(*this);
    } else {
        velocidadGiro = velAngularMax;
        anguloDestino = h;
        SetEstado(EP_ENCARAMARSE_GIRANDO);
        destino.angulo = bicho->GetAngulo();
        PideGiroEnSitio(anguloDestino);
    }
    estado = MOV_EN_CURSO;
}

void SaltoPeaton::EmpiezaEncaramarse(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.SetEstado(EP_ENCARAMANDOSE);
    b->SetEstadoFisico(FST_ANDANDO);
    m.tipoEspecial = 2;
    m.ColocaEnPunto(m.destino.destino, m.destino.poligono);
    int32_t animacion = 0;
    if (m.subiendoGarfio) {
        animacion = m.llegaAgachado ? ANIM_ENCARAMARSE_EN_TIERRA : ANIM_ENCARAMARSE;
    } else {
        animacion = m.llegaAgachado ? ANIM_SALTITO_EN_TIERRA : ANIM_SALTITO;
    }
    const int32_t frames = b->GetFramesAnimacion(animacion);
    m.cuentaAnimacion = frames;
    if (!m.inmovilizado) m.PonAnimacionMotor(animacion, 0);
    // The display jumps to the reference point on the frame of the animation's mark; without the
    // mark, one frame before the end.
    const int32_t marca = b->GetFrameEventoAnimacion(animacion, "CAMBIO_POS_DESTINO");
    if (marca < 0) {
        m.marcaCuenta = 1;
    } else if (m.cuentaAnimacion - marca == -1) {
        m.marcaCuenta = frames - 1;
    } else {
        m.marcaCuenta = m.cuentaAnimacion - marca;
    }
    m.peticion.Aplica();
}

void MotorPeaton::PasoEncaramarseGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO) {
        QuitaGiro();
        bicho->SetAngulo(static_cast<int32_t>(destino.angulo));
        SaltoPeaton::EmpiezaEncaramarse(*this);
        return;
    }
    AplicaGiro();
}

void MotorPeaton::PasoEncaramandose()
{
    const int32_t antes = cuentaAnimacion--;
    if (antes == marcaCuenta + 1 && bicho != nullptr) bicho->SetPosAnimMotor(posReferencia);
    if (antes <= 1) SaltoPeaton::TerminaEncaramarse(*this);
}

void SaltoPeaton::TerminaEncaramarse(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    if (b == nullptr) return;
    b->QuitaPosAnimMotor();
    m.destino.destino = m.posReferencia;
    const TramoPoligono* t = m.tramoEscala;
    m.destino.poligono = t == nullptr ? b->GetPoligono() : m.subiendoGarfio ? t->vecino : t->poligono;
    m.destino.dx = m.posReferencia.x - b->GetPosicion().x;
    m.destino.dy = m.posReferencia.y - b->GetPosicion().y;
    if (m.destino.poligono == nullptr || !m.IsDestinoValido(&m.destino) || m.HayObstaculoEnDestino(&m.destino)) {
        if (m.inmovilizado) {
            m.CaeIndefenso();
        } else {
            m.FinalizaMovimiento();
        }
        return;
    }
    Aplica(m);
    if (m.inmovilizado) {
        m.CaeIndefenso();
        return;
    }
    m.QuitaAnimacionMotor();
    m.PonEstadoFinalizando();
    m.actividad = ACT_LIBRE;
    m.modoSuelo = m.llegaAgachado ? SUELO_AGACHADO : SUELO_TIERRA;
    b->SetEstadoFisico(m.llegaAgachado ? FST_AGACHADO : FST_ANDANDO);
    m.PideAnimacionReposo();
}

// ---- Railings and fences ----------------------------------------------------------------------------

bool MotorPeaton::SaltaValla(Bicho* valla)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const DatosValla* d = Baranda(valla);
    Punto2D n;
    bool negativo = false;
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr || !Normal(*d, n) || suelo == nullptr ||
        suelo->geometria == nullptr || !LadoPermitido(*d, n, bicho->GetPosicion(), negativo)) {
        FinalizaMovimiento();
        return false;
    }
    const GeometriaEscenario& g = *suelo->geometria;
    const Vector3D p = bicho->GetPosicion();
    const Punto2D c = PuntoMasCercano(*d, p);
    const float lado = negativo ? -1.0f : 1.0f;
    const Vector3D a{c.x + lado * INICIO_BARANDA * n.x, c.y + lado * INICIO_BARANDA * n.y, p.z};
    const Punto2D j{-lado * SALTO_BARANDA * n.x, -lado * SALTO_BARANDA * n.y};
    const Punto2D llegada{a.x + j.x, a.y + j.y};
    PoligonoMapa* l = g.GetPoligonoDestino2d(Punto2D{p.x, p.y}, llegada, suelo);
    const int32_t frames =
        bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T1) + bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T2);
    PoligonoMapa* q = nullptr;
    if (l == nullptr || !l->IsTransitable() || frames <= 0 ||
        !g.IsCaminoLibre(p, a, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &q, nullptr, nullptr) || q == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    // The arc peaks at the railing's top: a top not above the start gives no arc.
    const float z0 = q->GetAlturaEn(a.x, a.y);
    const Vector3D inicio{a.x, a.y, z0};
    PoligonoMapa* bajo = q->geometria != nullptr ? q->geometria->GetPoligonoDestino(inicio, {c.x, c.y, z0}, q) : q;
    const float w = AlturaSuperficie(bajo, c.x, c.y, z0) - z0 + d->altura;
    if (!(w > 0.0f)) {
        FinalizaMovimiento();
        return false;
    }
    pasoSalto = Punto2D{j.x / static_cast<float>(frames), j.y / static_cast<float>(frames)};
    ladoBaranda = negativo ? 1 : 0;
    bicho->SetPosicion(inicio, q, bicho->GetAngulo());
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    posReferencia = Vector3D{llegada.x, llegada.y, z0};
    zInicioSalto = z0;
    alturaSalto = w;
    coefSaltoB = (std::sqrt((w + FIN_ARCO) / w) + 1.0f) * 2.0f * w;
    coefSaltoA = -FIN_ARCO - coefSaltoB;
    SaltoPeaton::EmpiezaSaltoBaranda(*this);
    return true;
}

bool MotorPeaton::SaltaValla2(Bicho* valla) { return SaltaValla(valla); }

void MotorPeaton::SaltaVallaEnRuta(Bicho* valla, const Vector3D* desde, const Vector3D* hasta)
{
    if (inmovilizado) return;
    finPendiente = 0;
    const DatosValla* d = Baranda(valla);
    Punto2D n;
    bool negativo = false;
    PoligonoMapa* suelo = bicho != nullptr ? bicho->GetPoligono() : nullptr;
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr || desde == nullptr || hasta == nullptr ||
        !Normal(*d, n) || suelo == nullptr || suelo->geometria == nullptr || !LadoPermitido(*d, n, *desde, negativo)) {
        FinalizaMovimiento();
        return;
    }
    const GeometriaEscenario& g = *suelo->geometria;
    const Vector3D p = bicho->GetPosicion();
    const float lado = negativo ? -1.0f : 1.0f;
    const Punto2D j{-lado * SALTO_BARANDA * n.x, -lado * SALTO_BARANDA * n.y};
    PoligonoMapa* llegada = g.GetPoligonoDestino(p, *hasta, suelo);
    const int32_t frames =
        bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T1) + bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T2);
    PoligonoMapa* q = nullptr;
    if (llegada == nullptr || !llegada->IsTransitable() || frames <= 0 ||
        !g.IsCaminoLibre(p, *desde, suelo, LIMITE_ALTURA, LIMITE_ALTURA, &q, nullptr, nullptr) || q == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const Punto2D c = PuntoMasCercano(*d, *desde);
    PoligonoMapa* bajo = g.GetPoligonoDestino2d(Punto2D{p.x, p.y}, c, suelo);
    const float w = AlturaSuperficie(bajo, c.x, c.y, desde->z) - desde->z + d->altura;
    if (!(w > 0.0f)) {
        FinalizaMovimiento();
        return;
    }
    posReferencia = *hasta;
    poligonoAterrizaje = llegada;
    ladoBaranda = negativo ? 1 : 0;
    pasoSalto = Punto2D{j.x / static_cast<float>(frames), j.y / static_cast<float>(frames)};
    bicho->SetPosicion(*desde, q, bicho->GetAngulo());
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    zInicioSalto = desde->z;
    alturaSalto = w;
    coefSaltoB = (std::sqrt((w + FIN_ARCO) / w) + 1.0f) * 2.0f * w;
    coefSaltoA = -FIN_ARCO - coefSaltoB;
    SaltoPeaton::EmpiezaSaltoBaranda(*this);
}

void SaltoPeaton::EmpiezaSaltoBaranda(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    const uint32_t h = static_cast<uint32_t>(AnguloDeVector(m.pasoSalto.x, m.pasoSalto.y));
    m.estado = MOV_EN_CURSO;
    if (DiferenciaAngulos(b->GetAngulo(), h) > GRADO) {
        m.velocidadGiro = m.velAngularMax;
        m.anguloDestino = h;
        m.SetEstado(EP_SALTO_BARANDA_GIRANDO);
        m.destino.destino = b->GetPosicion();
        m.destino.poligono = b->GetPoligono();
        m.destino.angulo = b->GetAngulo();
        m.PideGiroEnSitio(h);
        return;
    }
    b->SetEstadoFisico(FST_SALTANDO_VALLA);
    m.SetEstado(EP_SALTANDO_BARANDA);
    m.tipoEspecial = 3;
    const int32_t n = b->GetFramesAnimacion(ANIM_SALTO_BARANDA_T1) + b->GetFramesAnimacion(ANIM_SALTO_BARANDA_T2);
    m.PonAnimacionMotor(ANIM_SALTO_BARANDA_T1, n);
    m.cuentaAnimacion = n;
    m.zInicioCaida = b->GetPosicion().z;
}

void MotorPeaton::PasoSaltoBarandaGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(destino.angulo, anguloDestino) <= GRADO) {
        QuitaGiro();
        bicho->SetAngulo(static_cast<int32_t>(anguloDestino));
        SaltoPeaton::EmpiezaSaltoBaranda(*this);
        return;
    }
    AplicaGiro();
}

void MotorPeaton::PasoSaltandoBaranda()
{
    if (bicho == nullptr) return;
    const int32_t t2 = bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T2);
    const int32_t n = bicho->GetFramesAnimacion(ANIM_SALTO_BARANDA_T1) + t2;
    SaltoPeaton::PasoParabola(*this, n);
    if (destino.poligono == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const int32_t antes = cuentaAnimacion--;
    if (cuentaAnimacion == t2) PonAnimacionMotor(ANIM_SALTO_BARANDA_T2, 0);
    Vector3D& q = destino.destino;
    const float h = destino.poligono->GetAlturaEn(q.x, q.y);
    if (antes <= 1) {
        if (std::fabs(h - q.z) > 3.0f) {
            // A drop behind the railing: the fall goes on from the arc's end.
            velocidadVertical = -14.3671f;
            const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
            SaltoPeaton::Aplica(*this);
            velocidad = Punto2D{2.0333f * std::cos(a), 2.0333f * std::sin(a)};
            if (inmovilizado) {
                SaltoPeaton::CaeHerido(*this);
                return;
            }
            SetBloqueo(false);
            const bool caminable = destino.poligono->IsTransitable();
            if (!caminable) {
                velocidad = Punto2D{0.2f * (posReferencia.x - q.x), 0.2f * (posReferencia.y - q.y)};
            }
            SaltoPeaton::EmpiezaCaida(*this, !caminable);
            return;
        }
        q.z = h;
    } else if (!(h > q.z && destino.poligono->IsTransitable())) {
        SaltoPeaton::Aplica(*this);
        return;
    }
    // On the ground: the rest of the way to the landing point at once.
    q.z = h;
    if (destino.poligono->geometria != nullptr) {
        PoligonoMapa* p = destino.poligono->geometria->GetPoligonoDestino(q, posReferencia, destino.poligono);
        if (p != nullptr) {
            destino.poligono = p;
            q = Vector3D{posReferencia.x, posReferencia.y, p->GetAlturaEn(posReferencia.x, posReferencia.y)};
        }
    }
    SaltoPeaton::Aplica(*this);
    SaltoPeaton::EligeAterrizaje(*this);
}

// ---- Jumps off an edge -----------------------------------------------------------------------------

bool MotorPeaton::AtraviesaPaso(TramoPoligono* tramo)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || tramo == nullptr || tramo->vecino == nullptr ||
        tramo->origen == nullptr || tramo->destino == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    anguloDestino = static_cast<uint32_t>(AnguloDeVector(tramo->dy, -tramo->dx));
    tramoPrecipicio = tramo;
    estado = MOV_EN_CURSO;
    SetEstado(EP_ENCARANDO_TRAMO);
    destino.destino = bicho->GetPosicion();
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    PideGiroEnSitio(anguloDestino);
    return true;
}

void MotorPeaton::PasoEncarandoTramo()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    giroActual = static_cast<uint32_t>(destino.pasoAngulo);
    if (DiferenciaAngulos(destino.angulo, anguloDestino) >= GRADO) {
        bicho->SetAngulo(static_cast<int32_t>(destino.angulo));
        return;
    }
    bicho->SetAngulo(static_cast<int32_t>(destino.angulo));
    const TramoPoligono* t = tramoPrecipicio;
    if (actividad != ACT_LIBRE || t == nullptr || t->vecino == nullptr || t->poligono == nullptr) {
        FinalizaMovimiento();
        return;
    }
    const Punto2D o = Origen(t);
    const float largo = std::sqrt(t->dx * t->dx + t->dy * t->dy);
    if (!(largo > 0.0f)) {
        FinalizaMovimiento();
        return;
    }
    const Punto2D atras{-t->dy / largo, t->dx / largo};
    const Vector3D p = bicho->GetPosicion();
    // The aim: the character's own place along the edge, else a point near the edge's end.
    const float v = ((p.x - o.x) * t->dx + (p.y - o.y) * t->dy) / (largo * largo);
    Punto2D a{p.x, p.y};
    if (!(v > 0.0f && v < 1.0f)) {
        const float k = largo > TRAMO_CORTO ? AVANCE_TRAMO : 0.5f;
        a = Punto2D{o.x + k * t->dx, o.y + k * t->dy};
    }
    const float f = ((a.x - o.x) * t->dx + (a.y - o.y) * t->dy) / (largo * largo);
    Punto2D s{o.x + f * t->dx + ATRAS_PRECIPICIO * atras.x, o.y + f * t->dy + ATRAS_PRECIPICIO * atras.y};
    Punto2D j{-SALTO_PRECIPICIO * atras.x, -SALTO_PRECIPICIO * atras.y};
    const float k = t->poligono->CruceRectaB(s, j, nullptr);
    if (k >= 0.0f) s = Punto2D{s.x + FUERA_POLIGONO * k * j.x, s.y + FUERA_POLIGONO * k * j.y};
    derivaSalto = Punto2D{};
    factorDeriva = 0.0f;
    const float mCruce = t->vecino->CruceRecta(s, j, nullptr);
    if (mCruce >= 0.0f && mCruce <= 1.0f) {
        j = Punto2D{DENTRO_POLIGONO * mCruce * j.x, DENTRO_POLIGONO * mCruce * j.y};
        factorDeriva = 1.0f - DENTRO_POLIGONO * mCruce;
    }
    const Punto2D g{s.x + j.x, s.y + j.y};
    const Vector3D aterrizaje{g.x, g.y, t->vecino->GetAlturaEn(g.x, g.y)};
    const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(j.x, j.y));
    Vector3D inicio{s.x, s.y, p.z};
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr) suelo->AcercaAlCentro(inicio.x, inicio.y);
    bicho->SetPosicion(inicio, suelo, rumbo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    puntoInicioSalto = bicho->GetPosicion();
    poligonoPuntoAterrizaje = t->vecino;
    puntoAterrizajeSalto = aterrizaje;
    estado = MOV_EN_CURSO;
    poligonoAterrizaje = t->vecino;
    PonSaltandoPrecipicio();
}

void MotorPeaton::PasoSaltandoPrecipicio()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    SaltoPeaton::PasoParabola(*this, framesSalto);
    puntoInicioSalto.x += derivaSalto.x;
    puntoInicioSalto.y += derivaSalto.y;
    bicho->SetPosAnimMotor(puntoInicioSalto);
    velocidad = Punto2D{destino.dx, destino.dy};
    alturaPrevia = bicho->GetPosicion().z;
    if (destino.poligono != nullptr) ColocaEnPunto(destino.destino, destino.poligono);
    if (cuentaAnimacion > 1) return;
    velocidadVertical = VELOCIDAD_FIN_PRECIPICIO;
    SetBloqueo(false);
    bicho->QuitaPosAnimMotor();
    velocidad = Punto2D{};
    const PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo != nullptr && suelo->tipoTerreno == TERRENO_AGUA) {
        bicho->SetAnguloAnimForzado(bicho->GetAngulo() + CUARTO_VUELTA);
        bicho->SetVolSeleccionCilindro(RADIO_CAIDA_CABEZA);
        if (!inmovilizado) PonAnimacionMotor(ANIM_CAIDA_DE_CABEZA, 0);
        SetEstado(EP_CAYENDO_DE_CABEZA);
        caidaDeCabeza = 1;
        escenarioInicioCaida = bicho->GetEscenario();
    } else {
        if (!inmovilizado) PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
        SetEstado(EP_CAYENDO);
        caidaDeCabeza = 0;
        aterrizajeIniciado = 0;
    }
    tipoEspecial = 1;
    bicho->SetEstadoFisico(FST_CAYENDO);
    peticion.PonCapa2(0);
    zInicioCaida = bicho->GetPosicion().z;
}
