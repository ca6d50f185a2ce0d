#include "Juego/Mundo/ControlAtropello.h"

#include <algorithm>
#include <cmath>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SellosCompania.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/AvisoAtropello.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "Juego/Navegacion/Motor.h"
#include "base/AngulosBinarios.h"
#include "base/CListaProtegida.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float TAM_CELDA = float(1 << DESPLAZAMIENTO_CELDA_COLISION);

// Every bicho entered in the cells of the range, both ends included, clamped into the grid.
template <class F>
void RecorreCeldas(RejillaColision& rejilla, CoordCelda desde, CoordCelda hasta, F visita)
{
    const int32_t c0 = std::max(desde.columna, 0), c1 = std::min(hasta.columna, rejilla.GetNumColumnas() - 1);
    const int32_t f0 = std::max(desde.fila, 0), f1 = std::min(hasta.fila, rejilla.GetNumFilas() - 1);
    for (int32_t f = f0; f <= f1; ++f)
        for (int32_t c = c0; c <= c1; ++c) {
            CeldaColision* celda = rejilla.GetCeldaEn(c, f);
            if (celda == nullptr) continue;
            for (NodoCeldaColision<CuerpoBicho>* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                if (n->elemento != nullptr) visita(static_cast<Bicho*>(n->elemento));
        }
}

bool TieneVolumen(const Bicho* b) { return b->GetVolumenColision() != nullptr; }

bool Chocan(Bicho* a, Bicho* b)
{
    return ChocanVolumenes(*a->GetVolumenColision(), a->GetPosicion(), int32_t(a->GetAngulo()),
                           *b->GetVolumenColision(), b->GetPosicion(), int32_t(b->GetAngulo()));
}

// Both told of the contact; each motor records the other in the list given.
void Contacto(Bicho* a, Bicho* b, bool activoA, bool activoB)
{
    a->RecibeEvento(EVENTO_CONTACTO, b);
    if (Motor* m = a->GetMotor()) activoA ? m->AnadeContactoActivo(b) : m->AnadeContactoPasivo(b);
    b->RecibeEvento(EVENTO_CONTACTO, a);
    if (Motor* m = b->GetMotor()) activoB ? m->AnadeContactoActivo(a) : m->AnadeContactoPasivo(a);
}

// The columns (or rows) a walker's neighbours may stand in: its own, and the next one on the
// side where it stands near the cell's edge.
void RangoVecino(float coordenada, float minimo, int32_t indice, int32_t ultimo, int32_t& desde, int32_t& hasta)
{
    const float centro = minimo + (float(indice) + 0.5f) * TAM_CELDA;
    const float h = TAM_CELDA * 0.5f - MARGEN_CELDA_PEATON;
    desde = hasta = indice;
    if (coordenada < centro - h)
        desde = std::max(indice - 1, 0);
    else if (coordenada > centro + h)
        hasta = std::min(indice + 1, ultimo);
}

void Amplia(float& minX, float& minY, float& maxX, float& maxY, const ArrayPuntos& zona)
{
    for (uint32_t i = 0; i < zona.cuenta; ++i) {
        minX = std::min(minX, zona.puntos[i].x), maxX = std::max(maxX, zona.puntos[i].x);
        minY = std::min(minY, zona.puntos[i].y), maxY = std::max(maxY, zona.puntos[i].y);
    }
}

}  // namespace

ControlAtropello::ControlAtropello() { volumenesExtra.reserve(8); }

int32_t ControlAtropello::Inicializa()
{
    posAviso = PosMundo{};
    valorGuardado = VALOR_INICIAL_CONTROL;
    peatones.clear(), peatones.reserve(500);
    movidos.clear(), movidos.reserve(300);
    quietos.clear(), quietos.reserve(300);
    especiales.clear(), especiales.reserve(300);
    volumenesExtra.clear(), volumenesExtra.reserve(25);
    configurado = 1;
    return 0;
}

void ControlAtropello::Actualiza(EntornoContactos& entorno)
{
    entorno.AvanzaMarcaVisita();
    entorno.VaciaRejillas();
    ConstruyeListas(entorno);
    ContactosPeatones(entorno);
    ContactosMovidos(entorno);
    ContactosVolumen(entorno);
    ContactosVolumenesExtra();
    ActualizaCables(entorno);
    AvisosZonasPeligro(entorno);
    entorno.AplicaCambiosSector();
}

namespace {

// A pedestrian of the pass: a walker with a motor, on a floor of a scene, with a volume.
bool IsPeatonDelPaso(const Bicho* b)
{
    return b != nullptr && b->GetPoligono() != nullptr && TieneVolumen(b) && b->GetEscenario() >= 0 &&
           b->GetTipoColision() == COLISION_PEATON && b->GetMotor() != nullptr;
}

}  // namespace

void ControlAtropello::RellenaRejillasPeatones(EntornoContactos& entorno)
{
    entorno.VaciaRejillas();
    entorno.RecorreColisionables([&](Bicho* b) {
        if (!IsPeatonDelPaso(b)) return;
        if (RejillaColision* r = entorno.GetRejilla(b->GetEscenario())) r->AnadeBicho(b);
    });
}

void ControlAtropello::ConstruyeListas(EntornoContactos& entorno)
{
    peatones.clear();
    movidos.clear();
    quietos.clear();
    especiales.clear();
    entorno.RecorreColisionables([&](Bicho* b) {
        if (b == nullptr || b->GetPoligono() == nullptr || !TieneVolumen(b) || b->GetEscenario() < 0) return;
        if (b->GetTipoColision() == COLISION_PEATON && b->GetMotor() != nullptr) {
            peatones.push_back(b);
            if (RejillaColision* r = entorno.GetRejilla(b->GetEscenario())) r->AnadeBicho(b);
            entorno.AplicaPoligonoEspecial(b);
        } else if (b->GetEstado(PALABRA_ENTIDAD) & ENTIDAD_COLOCADO) {
            movidos.push_back(b);
            b->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
        } else if (b->GetTipoCompor() == COMPOR_VOLUMEN_ESPECIAL) {
            especiales.push_back(b);
        } else {
            quietos.push_back(b);
        }
    });
    volumenesExtra.clear();
    const int32_t escenas = entorno.GetNumEscenarios();
    for (const VolumenContactoExtra* x : volumenesRegistrados) {
        if (x->poligono == nullptr || x->volumen == nullptr || x->dueno == nullptr) continue;
        const int32_t e = x->dueno->GetEscenario();
        if (e >= 0 && e < escenas) volumenesExtra.push_back(x);
    }
}

void ControlAtropello::ContactosPeatones(EntornoContactos& entorno)
{
    const uint32_t marca = entorno.AvanzaMarcaVisita();
    const float limite = DISTANCIA_CONTACTO_PEATONES * DISTANCIA_CONTACTO_PEATONES;
    // The contacts are sent once every walk is done: a walker's handler may take the visit stamp
    // itself (to count its companions), and the walks would then meet a walker or a pair again.
    parejasPeatones.clear();
    for (Bicho* a : peatones) {
        a->SetMarcaVisita(marca);
        RejillaColision* rejilla = entorno.GetRejilla(a->GetEscenario());
        if (rejilla != nullptr && rejilla->HayCeldas()) {
            const Vector3D& pa = a->GetPosicion();
            const CoordCelda celda = rejilla->GetCelda(pa.x, pa.y);
            CoordCelda desde, hasta;
            RangoVecino(pa.x, rejilla->GetMinimoX(), celda.columna, rejilla->GetNumColumnas() - 1, desde.columna,
                        hasta.columna);
            RangoVecino(pa.y, rejilla->GetMinimoY(), celda.fila, rejilla->GetNumFilas() - 1, desde.fila, hasta.fila);
            const float altoA = a->GetVolumenColision()->GetAltura();
            RecorreCeldas(*rejilla, desde, hasta, [&](Bicho* b) {
                if (b->GetMarcaVisita() == marca || !TieneVolumen(b)) return;
                const Vector3D& pb = b->GetPosicion();
                const float dx = pa.x - pb.x, dy = pa.y - pb.y;
                if (dx * dx + dy * dy > limite) return;
                if (!IsIntervaloSolapado(pa.z, pa.z + altoA, pb.z, pb.z + b->GetVolumenColision()->GetAltura())) return;
                Motor* ma = a->GetMotor();
                Motor* mb = b->GetMotor();
                if ((ma && ma->GetBichoSeguido() == b) || (mb && mb->GetBichoSeguido() == a)) return;
                parejasPeatones.emplace_back(a, b);
            });
        }
        // The occupancy zones of the scene it touches.
        Bicho* manipulado = nullptr;
        int32_t valor = 0;
        a->GetObjetoManipulado(manipulado, valor);
        const bool amplia = manipulado != nullptr && valor == VALOR_MANIPULADO_AMPLIA;
        entorno.RecorreZonasOcupacion(a->GetEscenario(), [&](ZonaOcupacion& zona) {
            if (!zona.valida) return;
            const float radio = zona.volumen.radio;
            const bool cambia = amplia && zona.volumen.GetTipo() == VOLUMEN_CILINDRO;
            if (cambia) zona.volumen.radio = RADIO_REGISTRO_MANIPULANDO;
            const Vector3D pz{zona.posicion[0], zona.posicion[1], zona.posicion[2]};
            const bool toca = ChocanVolumenes(*a->GetVolumenColision(), a->GetPosicion(), int32_t(a->GetAngulo()),
                                              zona.volumen, pz, 0);
            if (cambia) zona.volumen.radio = radio;
            if (toca) zona.AnadeOcupante(a);
        });
    }
    // Neighbour after neighbour, the soldiers told count their companions over the same cells.
    const SellosCompaniaAplazados aplazados;
    for (const auto& [a, b] : parejasPeatones) Contacto(a, b, true, true);
}

void ControlAtropello::ContactosMovidos(EntornoContactos& entorno)
{
    for (size_t i = 0; i < movidos.size(); ++i) {
        Bicho* a = movidos[i];
        auto prueba = [&](Bicho* b) {
            if (a->GetEscenario() != b->GetEscenario() || !TieneVolumen(b) || !Chocan(a, b)) return;
            Contacto(a, b, false, false);
        };
        for (size_t j = i + 1; j < movidos.size(); ++j) prueba(movidos[j]);
        for (Bicho* b : quietos) prueba(b);
        const int32_t clase = a->GetTipoColision();
        if (a->GetMotor() != nullptr && (clase == COLISION_VEHICULO_PESADO || clase == COLISION_VEHICULO)) {
            ImpactosEscenario(a);
            AvisoAtropello(entorno, a);
        }
    }
}

void ControlAtropello::ImpactosEscenario(Bicho* v)
{
    for (ObjetoGolpeEscenario* o : objetosGolpe) {
        if (o->IsDesactivado() || o->GetEscenario() != v->GetEscenario()) continue;
        const Vector3D punto = o->GetPunto();
        if (!IsPuntoCercaVolumen(punto, o->GetMargen(), *v->GetVolumenColision(), v->GetPosicion(),
                                 int32_t(v->GetAngulo())))
            continue;
        const uint32_t rumbo = uint32_t(AnguloDeVector(punto.x - v->GetPosicion().x, punto.y - v->GetPosicion().y));
        o->Golpea(GOLPE_VEHICULO, CLASE_GOLPE_VEHICULO, rumbo, v->GetMotor()->GetModuloVelocidad());
    }
}

void ControlAtropello::AvisoAtropello(EntornoContactos& entorno, Bicho* v)
{
    ::AvisoAtropello* aviso = v->GetMotor()->GetAvisoAtropello();
    if (aviso == nullptr) return;
    const uint32_t marca = entorno.AvanzaMarcaVisita();
    const float s = v->GetMotor()->GetVelocidad();
    const bool parado = v->GetTipoCompor() == COMPOR_AVISA_PARADO && s == 0.0f;
    const Vector3D& pv = v->GetPosicion();
    const Punto2D origen{pv.x, pv.y};
    GeometriaEscenario* geometria = entorno.GetGeometria(v->GetEscenario());
    float minX = pv.x, minY = pv.y, maxX = pv.x, maxY = pv.y;
    auto situa = [&](int32_t n, const ArrayPuntos& zona, PoligonoMapa*& poligono) {
        if (n <= 0 || zona.cuenta == 0) return false;
        poligono = geometria ? geometria->GetPoligonoSegmento(origen, zona.puntos[0], v->GetPoligono()) : nullptr;
        if (poligono == nullptr) poligono = v->GetPoligono();
        Amplia(minX, minY, maxX, maxY, zona);
        return true;
    };
    PoligonoMapa* poligonoDelante = nullptr;
    PoligonoMapa* poligonoDetras = nullptr;
    bool delante = false, detras = false;
    if (s > 0.0f || parado)
        delante =
            situa(aviso->SituaZonaDelante(&origen, v->GetAngulo()), aviso->GetZonaDelanteMundo(), poligonoDelante);
    if (s < 0.0f || parado)
        detras = situa(aviso->SituaZonaDetras(&origen, v->GetAngulo()), aviso->GetZonaDetrasMundo(), poligonoDetras);
    if (!delante && !detras) return;
    RejillaColision* rejilla = entorno.GetRejilla(v->GetEscenario());
    if (rejilla == nullptr || !rejilla->HayCeldas()) return;

    const ArrayPuntos& zonaDelante = aviso->GetZonaDelanteMundo();
    const ArrayPuntos& zonaDetras = aviso->GetZonaDetrasMundo();
    // Inside the zone and within the band around the height, allowing for the bicho's own height.
    auto dentro = [](Bicho* p, const ArrayPuntos& zona, float altura, float banda) {
        const Vector3D& pp = p->GetPosicion();
        const float alto = p->GetVolumenColision() ? p->GetVolumenColision()->GetAltura() : 0.0f;
        return IsPuntoEnPoligono(zona, Punto2D{pp.x, pp.y}) && pp.z >= altura - banda - alto && pp.z <= altura + banda;
    };
    auto alturaEn = [](PoligonoMapa* p, const ArrayPuntos& zona, float otra) {
        return p ? p->GetAlturaEn(zona.puntos[0].x, zona.puntos[0].y) : otra;
    };
    RecorreCeldas(*rejilla, rejilla->GetCeldaAcotada(minX, minY), rejilla->GetCeldaAcotada(maxX, maxY), [&](Bicho* p) {
        if (p == v || p->GetMarcaVisita() == marca) return;
        p->SetMarcaVisita(marca);
        if (s > 0.0f) {
            if (delante && dentro(p, zonaDelante, alturaEn(poligonoDelante, zonaDelante, pv.z), BANDA_AVISO_MARCHA))
                Avisa(entorno, v, p, true);
        } else if (s < 0.0f) {
            if (detras && dentro(p, zonaDetras, alturaEn(poligonoDetras, zonaDetras, pv.z), BANDA_AVISO_MARCHA))
                Avisa(entorno, v, p, false);
        } else if (parado) {
            if (delante && dentro(p, zonaDelante, pv.z, BANDA_AVISO_PARADO_DELANTE)) Avisa(entorno, v, p, true);
            if (detras && dentro(p, zonaDetras, pv.z, BANDA_AVISO_PARADO_DETRAS)) Avisa(entorno, v, p, false);
        }
    });
}

void ControlAtropello::Avisa(EntornoContactos& entorno, Bicho* v, Bicho* p, bool delante)
{
    const ::AvisoAtropello* aviso = v->GetMotor()->GetAvisoAtropello();
    Vector3D escape;
    delante ? aviso->PuntoEscapeDelante(p, &escape) : aviso->PuntoEscapeDetras(p, &escape);
    GeometriaEscenario* geometria = entorno.GetGeometria(v->GetEscenario());
    const Vector3D& pv = v->GetPosicion();
    posAviso.x = escape.x;
    posAviso.y = escape.y;
    posAviso.z = escape.z;
    posAviso.poligono =
        geometria ? geometria->GetPoligonoSegmento(Punto2D{pv.x, pv.y}, Punto2D{escape.x, escape.y}, v->GetPoligono())
                  : nullptr;
    p->RecibeEvento(EVENTO_HUYE_A, &posAviso);
}

void ControlAtropello::ContactosVolumenDe(EntornoContactos& entorno, Bicho* a, bool soloAliados)
{
    RejillaColision* rejilla = entorno.GetRejilla(a->GetEscenario());
    if (rejilla == nullptr || !rejilla->HayCeldas()) return;
    if (soloAliados && !rejilla->IsAliadoPresente()) return;
    VolumenColision& volumen = *a->GetVolumenColision();
    const Vector3D& pa = a->GetPosicion();
    float minX = pa.x - MARGEN_CAJA_CONTACTO, minY = pa.y - MARGEN_CAJA_CONTACTO;
    float maxX = pa.x + MARGEN_CAJA_CONTACTO, maxY = pa.y + MARGEN_CAJA_CONTACTO;
    if (volumen.GetTipo() == VOLUMEN_CILINDRO) {
        minX -= volumen.radio, minY -= volumen.radio, maxX += volumen.radio, maxY += volumen.radio;
    } else if (volumen.GetTipo() == VOLUMEN_POLIGONO) {
        const Poligono2D& contorno = volumen.GetPoligonoMundo(pa, int32_t(a->GetAngulo()));
        if (contorno.cuenta > 0) {
            minX = maxX = contorno.vertices[0].x;
            minY = maxY = contorno.vertices[0].y;
            for (uint32_t i = 1; i < contorno.cuenta; ++i) {
                minX = std::min(minX, contorno.vertices[i].x), maxX = std::max(maxX, contorno.vertices[i].x);
                minY = std::min(minY, contorno.vertices[i].y), maxY = std::max(maxY, contorno.vertices[i].y);
            }
            minX -= MARGEN_CAJA_CONTACTO, minY -= MARGEN_CAJA_CONTACTO;
            maxX += MARGEN_CAJA_CONTACTO, maxY += MARGEN_CAJA_CONTACTO;
        }
    }
    RecorreCeldas(*rejilla, rejilla->GetCeldaAcotada(minX, minY), rejilla->GetCeldaAcotada(maxX, maxY), [&](Bicho* b) {
        if (b == a || !TieneVolumen(b)) return;
        if (soloAliados && b->GetBandoActual() != BANDO_ALIADO) return;
        if (Chocan(a, b)) Contacto(a, b, true, false);
    });
}

void ControlAtropello::ContactosVolumen(EntornoContactos& entorno)
{
    for (Bicho* a : movidos) ContactosVolumenDe(entorno, a, false);
    for (Bicho* a : quietos) ContactosVolumenDe(entorno, a, false);
    for (Bicho* a : especiales) ContactosVolumenDe(entorno, a, true);
}

void ControlAtropello::ContactoVolumenExtra(const VolumenContactoExtra& x, Bicho* p)
{
    if (p == x.dueno || !TieneVolumen(p)) return;
    const Vector3D& pp = p->GetPosicion();
    if (!ChocanVolumenes(*x.volumen, x.posicion, int32_t(x.angulo1 + x.angulo2), *p->GetVolumenColision(), pp,
                         int32_t(p->GetAngulo())))
        return;
    Bicho* o = x.dueno;
    o->RecibeEvento(EVENTO_CONTACTO_VOLUMEN_EXTRA, p);
    Motor* mo = o->GetMotor();
    if (mo) mo->AnadeContactoActivo(p);
    p->RecibeEvento(EVENTO_CONTACTO, o);
    if (Motor* mp = p->GetMotor()) {
        if (mo && mo->GetColisionActiva() != MOTOR_SIN_COLISION)
            mp->AnadeContactoPasivo(o);
        else
            mp->AnadeContactoActivo(o);
    }
}

void ControlAtropello::ContactosVolumenesExtra()
{
    for (const VolumenContactoExtra* x : volumenesExtra) {
        const int32_t escenario = x->dueno->GetEscenario();
        for (Bicho* p : peatones)
            if (p->GetEscenario() == escenario) ContactoVolumenExtra(*x, p);
        if (x->dueno->GetTipoCompor() == COMPOR_VOLUMEN_EXTRA_A_TODOS)
            for (Bicho* b : movidos) ContactoVolumenExtra(*x, b);
    }
}

void ControlAtropello::ActualizaCables(EntornoContactos& entorno)
{
    entorno.RecorreCablesDinamicos([](CableDinamico& cable) {
        if (cable.activo) cable.CompruebaCruce();
    });
}

void ControlAtropello::AvisosZonasPeligro(EntornoContactos& entorno)
{
    for (const ZonaPeligro* zona : zonasPeligro) {
        RejillaColision* rejilla = entorno.GetRejilla(zona->escenario);
        GeometriaEscenario* geometria = entorno.GetGeometria(zona->escenario);
        if (rejilla == nullptr || !rejilla->HayCeldas() || geometria == nullptr) continue;
        const Vector3D& c = zona->centro;
        const float r = zona->radio;
        RecorreCeldas(*rejilla, rejilla->GetCeldaAcotada(c.x - r, c.y - r), rejilla->GetCeldaAcotada(c.x + r, c.y + r),
                      [&](Bicho* b) {
                          const Vector3D& pb = b->GetPosicion();
                          const float dx = pb.x - c.x, dy = pb.y - c.y, dz = pb.z - c.z;
                          if (!(dx * dx + dy * dy < r * r) || pb.z < c.z || pb.z > c.z + zona->altura) return;
                          // A bicho at the very centre has no way out to flee along.
                          const float largo = std::sqrt(dx * dx + dy * dy + dz * dz);
                          if (!(largo > 0.0f)) return;
                          const float k = (r + 1.0f) / largo;
                          const Vector3D huida{c.x + dx * k, c.y + dy * k, c.z + dz * k};
                          // A walk that ends where it was headed leaves the point as it is.
                          PoligonoMapa* alcanzado = nullptr;
                          Vector3D punto = huida;
                          geometria->MueveHastaConVolumen(pb, huida, b->GetPoligono(), CLASE_VOLUMEN_HUIDA, &alcanzado,
                                                          &punto, nullptr, nullptr);
                          if (alcanzado == nullptr) return;
                          posAviso = PosMundo{punto.x, punto.y, punto.z, alcanzado};
                          b->RecibeEvento(EVENTO_HUYE_A, &posAviso);
                      });
    }
}

int32_t ControlAtropello::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) posAviso = PosMundo{};
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) {
        configurado = 0;
        return 1;
    }
    if (direccion == CARGA && configurado > 1) {
        configurado = 0;
        return 1;
    }
    if (!configurado) return 0;
    Vector3D posicion{posAviso.x, posAviso.y, posAviso.z};
    if (GrabaCargaValor(direccion, &valorGuardado, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &posicion, &posAviso.poligono, flujo) != 0 ||
        !(std::isfinite(posicion.x) && std::isfinite(posicion.y) && std::isfinite(posicion.z))) {
        posAviso = PosMundo{};
        configurado = 0;
        return 1;
    }
    posAviso.x = posicion.x, posAviso.y = posicion.y, posAviso.z = posicion.z;
    return 0;
}

// ---- Registrations ------------------------------------------------------------------------------

namespace {
template <class T>
void Anade(std::vector<T>& lista, T valor)
{
    if (valor != nullptr && std::find(lista.begin(), lista.end(), valor) == lista.end()) lista.push_back(valor);
}
template <class T>
void Quita(std::vector<T>& lista, T valor)
{
    lista.erase(std::remove(lista.begin(), lista.end(), valor), lista.end());
}
}  // namespace

void ControlAtropello::AnadeObjetoGolpe(ObjetoGolpeEscenario* o) { Anade(objetosGolpe, o); }
void ControlAtropello::QuitaObjetoGolpe(ObjetoGolpeEscenario* o) { Quita(objetosGolpe, o); }
void ControlAtropello::AnadeVolumenExtra(const VolumenContactoExtra* v) { Anade(volumenesRegistrados, v); }
void ControlAtropello::QuitaVolumenExtra(const VolumenContactoExtra* v)
{
    Quita(volumenesRegistrados, v);
    Quita(volumenesExtra, v);
}
void ControlAtropello::AnadeZonaPeligro(const ZonaPeligro* z) { Anade(zonasPeligro, z); }
void ControlAtropello::QuitaZonaPeligro(const ZonaPeligro* z) { Quita(zonasPeligro, z); }

// ---- The running world --------------------------------------------------------------------------

uint32_t EntornoContactosMundo::AvanzaMarcaVisita() { return mundo.AvanzaMarcaVisita(); }
void EntornoContactosMundo::VaciaRejillas() { mundo.VaciaRejillasColision(); }

GeometriaEscenario* EntornoContactosMundo::GetGeometria(int32_t escenario)
{
    return escenario >= 0 ? mundo.GetGeometriaEscenario(escenario) : nullptr;
}

RejillaColision* EntornoContactosMundo::GetRejilla(int32_t escenario)
{
    GeometriaEscenario* g = GetGeometria(escenario);
    return g ? g->rejillaColision.get() : nullptr;
}

int32_t EntornoContactosMundo::GetNumEscenarios() { return mundo.GetNumEscenariosGeometria(); }

void EntornoContactosMundo::RecorreColisionables(const std::function<void(Bicho*)>& visita)
{
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(&mundo.Listas().GetListaChoc(), true); !it.iterador.IsFinal(); it.iterador.Avanza())
        if (Bicho* b = it.iterador.Actual()) visita(b);
    it.Termina();
}

void EntornoContactosMundo::AplicaPoligonoEspecial(Bicho* peaton) { mundo.PasaAPoligonoEnlazado(peaton); }
void EntornoContactosMundo::AplicaCambiosSector() { mundo.AplicaCambiosSector(); }

void EntornoContactosMundo::RecorreZonasOcupacion(int32_t escenario, const std::function<void(ZonaOcupacion&)>& visita)
{
    auto& zonas = mundo.ObjetosEscena().GetVolumenesOcupacion();
    for (NodoAnillo* n = zonas.GetPrimero(); n != zonas.GetCabeza(); n = n->siguiente)
        if (ZonaOcupacion* z = zonas.Valor(n); z && z->escenario == escenario) visita(*z);
}

void EntornoContactosMundo::RecorreCablesDinamicos(const std::function<void(CableDinamico&)>& visita)
{
    auto& cables = mundo.Efectos().GetCablesDinamicos();
    for (int32_t i = 0; i < cables.GetCuenta(); ++i)
        if (cables[i]) visita(*cables[i]);
}
