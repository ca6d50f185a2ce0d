#include "Juego/Mapa/MallaEscenarios.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mundo/Mundo.h"

namespace {

constexpr float SIN_CRUCE = -1e4f;

// Side of a point against the line from p along d: positive on its left.
float Lado(Punto2D p, Punto2D d, Punto2D c) { return d.x * (c.y - p.y) - d.y * (c.x - p.x); }

// Where the line from p along d crosses the edge, when p lies on the side the test asks for (the
// inner one, or the outer one with `desdeFuera`); 0 for a point on the edge whose line heads out
// of that side; else -1e4.
float CruceRayo(const TramoPoligono& tramo, Punto2D p, Punto2D d, bool desdeFuera)
{
    const Punto2D o = *tramo.origen;
    const float ex = tramo.destino->x - o.x, ey = tramo.destino->y - o.y;
    const float signo = desdeFuera ? -1.0f : 1.0f;
    const float f = signo * (ex * (p.y - o.y) - ey * (p.x - o.x));
    if (f <= 0.0f) {
        if (!(f > -0.001f)) return SIN_CRUCE;
        const Punto2D atras{p.x - 0.02f * d.x, p.y - 0.02f * d.y};
        return signo * (ex * (atras.y - o.y) - ey * (atras.x - o.x)) > 0.0f ? 0.0f : SIN_CRUCE;
    }
    const float l = ex * d.y - ey * d.x;
    const float m = (p.x - o.x) * d.y - (p.y - o.y) * d.x;
    const bool enArista = (l > 0.0f && 0.0f <= m && m <= l) || (l < 0.0f && l <= m && m <= 0.0f) ||
                          (l != 0.0f && -0.01f < m / l && m / l < 1.01f);
    if (!enArista) return SIN_CRUCE;
    return (ey * (p.x - o.x) - ex * (p.y - o.y)) / l;
}

bool TramoValido(const TramoPoligono* t) { return t && t->origen && t->destino; }

// A 2D walk from a to b over neighbours; the polygon that holds b, null at a border.
PoligonoMapa* RecorreSegmento(Punto2D a, Punto2D b, PoligonoMapa* inicio)
{
    if (!inicio) return nullptr;
    if (inicio->ContienePunto(b)) return inicio;
    const Punto2D d{b.x - a.x, b.y - a.y};
    TramoPoligono* tramo = nullptr;
    float t = CruceRectaPoligono(inicio, a, d, &tramo, false);
    if (!tramo) return nullptr;
    PoligonoMapa* actual = tramo->vecino;
    if (!actual || t >= 1.0f) return actual;
    // Each step moves t forward; a mesh whose rings disagree could keep it still, so the steps
    // are bounded by the scene's polygon count.
    const uint32_t limite = actual->geometria ? actual->geometria->GetNumPoligonosTotal() + 1 : 1024;
    for (uint32_t paso = 0; t != 0.0f && actual && paso < limite; ++paso) {
        t = CruceRectaPoligono(actual, a, d, &tramo, false);
        if (t >= 1.0f) return actual;
        if (!tramo) return nullptr;
        actual = tramo->vecino;
    }
    return nullptr;
}

// The bichos as solids standing on the floor.
class CaraBichosSolidos : public CaraSolidoBicho {
public:
    Vector3D GetPosicion(const Bicho* b) override { return b ? b->posicion : Vector3D{}; }
    int32_t GetAngulo(const Bicho* b) override { return b ? static_cast<int32_t>(b->angulo) : 0; }
    VolumenColision* GetVolumen(const Bicho* b) override { return b ? b->volumenColision : nullptr; }
    PoligonoMapa* GetPoligono(const Bicho* b) override { return b ? b->poligono : nullptr; }
    int32_t GetEscenario(const Bicho* b) override { return b ? b->escenario : -1; }
};

CaraBichosSolidos s_caraBichos;
MallaEscenarios s_malla;

bool PuntoEnVolumen(const Vector3D& punto, VolumenColision* volumen, const Vector3D& posicion, int32_t angulo)
{
    return volumen && IsPuntoEnVolumen(punto, *volumen, posicion, angulo);
}

}  // namespace

float CruceRectaPoligono(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo, bool desdeFuera)
{
    if (tramo) *tramo = nullptr;
    if (!p || !p->tramos || p->numTramos == 0 || !TramoValido(&p->tramos[0])) return SIN_CRUCE;
    float c = Lado(inicio, delta, *p->tramos[0].origen);
    bool dentro = c >= 0.0f;
    float resultado = SIN_CRUCE;
    for (uint16_t i = 0; i < p->numTramos; ++i) {
        TramoPoligono& arista = p->tramos[i];
        if (!TramoValido(&arista)) return SIN_CRUCE;
        bool h;
        if (c == 0.0f) {
            h = !dentro;  // once a corner lies on the line, every later edge is tried
        } else {
            const float g = Lado(inicio, delta, *arista.destino);
            h = g >= 0.0f;
            c = g;
        }
        if (h == dentro) continue;
        resultado = CruceRayo(arista, inicio, delta, desdeFuera);
        if (resultado >= 0.0f) {
            if (tramo) *tramo = &arista;
            return resultado;
        }
        dentro = h;
    }
    return resultado;
}

uint32_t MallaEscenarios::GetFlags(const PoligonoMapa* p) { return p ? p->flags : 0; }
uint8_t MallaEscenarios::GetTipoTerreno(const PoligonoMapa* p) { return p ? p->tipoTerreno : 0; }
// The enemy soldiers' exclusion mark is the polygon's spare byte.
bool MallaEscenarios::IsMarcado(const PoligonoMapa* p) { return p && p->reservado2 != 0; }

void MallaEscenarios::GetPlano(const PoligonoMapa* p, float& a, float& b, float& c)
{
    a = p ? p->a : 0.0f;
    b = p ? p->b : 0.0f;
    c = p ? p->c : 0.0f;
}

float MallaEscenarios::GetAlturaEn(const PoligonoMapa* p, float x, float y) { return p ? p->GetAlturaEn(x, y) : 0.0f; }
Vector3D MallaEscenarios::GetCentro(const PoligonoMapa* p) { return p ? p->centro : Vector3D{}; }
int32_t MallaEscenarios::GetNumTramos(const PoligonoMapa* p) { return p && p->tramos ? p->numTramos : 0; }

TramoPoligono* MallaEscenarios::GetTramo(const PoligonoMapa* p, int32_t i)
{
    if (!p || !p->tramos || i < 0 || i >= p->numTramos) return nullptr;
    return &p->tramos[i];
}

bool MallaEscenarios::ContienePunto(const PoligonoMapa* p, float x, float y) { return p && p->ContienePunto(x, y); }

float MallaEscenarios::CruceRecta(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo)
{
    return CruceRectaPoligono(p, inicio, delta, tramo, false);
}

float MallaEscenarios::CruceRectaB(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo)
{
    return CruceRectaPoligono(p, inicio, delta, tramo, true);
}

void MallaEscenarios::AcercaAlCentro(const PoligonoMapa* p, float& x, float& y)
{
    if (p) p->AcercaAlCentro(x, y);
}

bool MallaEscenarios::BuscaOcupanteEnPunto(PoligonoMapa* p, const Vector3D& punto, OcupantePoligono* ocupante)
{
    ReferenciaSolido* solido = p ? p->BuscaOcupanteEnPunto(punto) : nullptr;
    if (!solido) return false;
    if (ocupante) {
        ocupante->volumen = solido->GetVolumen();
        ocupante->posicion = solido->GetPosicion();
        ocupante->angulo = solido->GetAngulo();
    }
    return true;
}

GeometriaEscenario* MallaEscenarios::GetGeometria(const PoligonoMapa* p) { return p ? p->geometria : nullptr; }

void MallaEscenarios::AvanzaMarcaPoligonos(const PoligonoMapa* p)
{
    if (p) IncrementaMarcaVisitaPoligonos(p->geometria);
}

bool MallaEscenarios::IsPoligonoMarcado(const PoligonoMapa* p)
{
    return p && p->geometria && p->marcaVisita == p->geometria->marcaVisitaPoligonos;
}

void MallaEscenarios::MarcaPoligono(PoligonoMapa* p)
{
    if (p && p->geometria) p->marcaVisita = p->geometria->marcaVisitaPoligonos;
}

Punto2D MallaEscenarios::GetOrigen(const TramoPoligono* t) { return t && t->origen ? *t->origen : Punto2D{}; }
Punto2D MallaEscenarios::GetDestino(const TramoPoligono* t) { return t && t->destino ? *t->destino : Punto2D{}; }
PoligonoMapa* MallaEscenarios::GetVecino(const TramoPoligono* t) { return t ? t->vecino : nullptr; }
bool MallaEscenarios::TieneGemelo(const TramoPoligono* t) { return t && t->gemelo; }
float MallaEscenarios::GetSalto(const TramoPoligono* t) { return t && t->gemelo ? t->salto : SALTO_SIN_GEMELO; }
uint32_t MallaEscenarios::GetFlags(const TramoPoligono* t) { return t ? t->flags : 0; }

GeometriaEscenario* MallaEscenarios::GetGeometriaEscenario(int32_t escenario)
{
    if (!g_Mundo || !g_Mundo->geometrias) return nullptr;
    return g_Mundo->geometrias->GetGeometria(escenario);  // null outside the list
}

PoligonoMapa* MallaEscenarios::GetPoligonoBajoPunto(GeometriaEscenario* g, float x, float y, float z)
{
    return g ? g->GetPoligonoBajoPunto(x, y, z) : nullptr;
}

PoligonoMapa* MallaEscenarios::GetPoligonoDestino(GeometriaEscenario* g, const Vector3D& inicio, const Vector3D& fin,
                                                  PoligonoMapa* poligono)
{
    if (PoligonoMapa* p = RecorreSegmento({inicio.x, inicio.y}, {fin.x, fin.y}, poligono)) return p;
    return GetPoligonoBajoPunto(g, fin.x, fin.y, fin.z);
}

MallaEscenarios& GetMallaEscenarios() { return s_malla; }

void ConectaGeometriaMapa()
{
    GeometriaEscenario::PonFuncionesRejillaColision({&CreaRejillaColision, &LiberaRejillaColision});
    g_ServiciosSolidos.puntoEnVolumen = &PuntoEnVolumen;
    g_ServiciosSolidos.bichos = &s_caraBichos;
}
