// The bicho's silhouettes: a second placed world object drawn as its outline, either read from its
// own node ("SILUETA_VIRTUAL_BITMAP_DUMMY") or made from the shape of its selection zone.
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/Poly3d.h"

namespace {

// The graphic set a zone silhouette is drawn with.
constexpr const char* CONJUNTO_SILUETA = "SILUETAVOID.AN2";

}  // namespace

ParteBicho<ObjetoMundo> Bicho::CreaSiluetaBitmap(const NodoDatos* nodo)
{
    ParteBicho<ObjetoMundo> objeto(new (std::nothrow) ObjetoMundo);
    if (objeto == nullptr || objeto->Lee(escenario, nodo) != 0) return nullptr;
    objeto->SetVisible(true);
    objeto->SetPosicion(posicion, escenario);
    objeto->SetAngulo(static_cast<int32_t>(angulo));
    return objeto;
}

ParteBicho<ObjetoMundo> Bicho::CreaSiluetaZona()
{
    FormaVolumen* zona = zonaSeleccion.get();
    if (zona == nullptr) return nullptr;
    ParteBicho<ObjetoMundo> objeto(new (std::nothrow) ObjetoMundo);
    if (objeto == nullptr) return nullptr;
    int32_t hecho = 1;
    switch (zona->GetTipo()) {
    case FORMA_POLY3D: {
        const auto* p = static_cast<const Poly3d*>(zona);
        hecho = objeto->CreaConPosicion(escenario, int32_t(p->contornoLocal.cuenta), p->contornoLocal.puntos, p->altura,
                                        CONJUNTO_SILUETA, 1);
        break;
    }
    case FORMA_CILINDRO: {
        const auto* c = static_cast<const FormaCilindro*>(zona);
        hecho = objeto->Crea(escenario, c->radioCilindro, c->alturaCilindro, CONJUNTO_SILUETA, 1);
        break;
    }
    case FORMA_ESCALA: {
        const auto* e = static_cast<const Escala*>(zona);
        const Punto2D esquinas[4] = {
            {-1.0f, -e->semiAnchura}, {1.0f, -e->semiAnchura}, {1.0f, e->semiAnchura}, {-1.0f, e->semiAnchura}};
        hecho = objeto->CreaConPosicion(escenario, 4, esquinas, e->longitud, CONJUNTO_SILUETA, 1);
        break;
    }
    case FORMA_CHARCO: {
        const auto* c = static_cast<const Charco*>(zona);
        hecho = objeto->Crea(escenario, float(c->radioDisco), 1.0f, CONJUNTO_SILUETA, 1);
        break;
    }
    default: break;
    }
    if (hecho != 0) return nullptr;
    objeto->SetVisible(true);
    RecolocaObjetoMundo(*objeto, true);
    // The highlight player follows the zone's outline.
    objeto->CreaReproductorCon(zona);
    return objeto;
}

void Bicho::RecolocaObjetoMundo(ObjetoMundo& objeto, bool sobreZona)
{
    if (objeto.GetGrafico() == nullptr) return;
    if (sobreZona && zonaSeleccion != nullptr && zonaSeleccion->fija) {
        const float* p = zonaSeleccion->posicion;
        objeto.SetPosicion({p[0], p[1], p[2]}, escenario);
        objeto.SetAngulo(0);
    } else {
        // Where it was saved: the drawing pass moves it to the bicho.
        objeto.SetPosicion(objeto.posicion, escenario);
    }
}
