#include "Juego/Mapa/MallaEscenarios.h"

#include <algorithm>

#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"

namespace {

MallaEscenarios s_malla;

}  // namespace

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

bool MallaEscenarios::ContienePunto(const PoligonoMapa* p, float x, float y) { return p && p->ContienePunto(x, y); }

float MallaEscenarios::CruceRecta(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo)
{
    if (p) return p->CruceRecta(inicio, delta, tramo);
    if (tramo) *tramo = nullptr;
    return CRUCE_NINGUNO;
}

float MallaEscenarios::CruceRectaB(const PoligonoMapa* p, Punto2D inicio, Punto2D delta, TramoPoligono** tramo)
{
    if (p) return p->CruceRectaB(inicio, delta, tramo);
    if (tramo) *tramo = nullptr;
    return CRUCE_NINGUNO;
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

bool MallaEscenarios::TieneGemelo(const TramoPoligono* t) { return t && t->gemelo; }
float MallaEscenarios::GetSalto(const TramoPoligono* t) { return t && t->gemelo ? t->salto : SALTO_SIN_GEMELO; }
uint32_t MallaEscenarios::GetFlags(const TramoPoligono* t) { return t ? t->flags : 0; }

GeometriaEscenario* MallaEscenarios::GetGeometriaEscenario(int32_t escenario)
{
    ListaGeometriasEscenario* geometrias = GetGeometriasMundoEnCurso();
    if (!geometrias) return nullptr;
    return geometrias->GetGeometria(escenario);  // null outside the list
}

PoligonoMapa* MallaEscenarios::GetPoligonoBajoPunto(GeometriaEscenario* g, float x, float y, float z)
{
    return g ? g->GetPoligonoBajoPunto(x, y, z) : nullptr;
}

PoligonoMapa* MallaEscenarios::GetPoligonoDestino(GeometriaEscenario* g, const Vector3D& inicio, const Vector3D& fin,
                                                  PoligonoMapa* poligono)
{
    // The walk runs over the start polygon's own scene; past its border, the polygon under the end.
    if (const GeometriaEscenario* propia = poligono ? poligono->geometria : nullptr)
        if (PoligonoMapa* p = propia->RecorreSegmento({inicio.x, inicio.y}, {fin.x, fin.y}, poligono)) return p;
    return GetPoligonoBajoPunto(g, fin.x, fin.y, fin.z);
}

MallaEscenarios& GetMallaEscenarios() { return s_malla; }
