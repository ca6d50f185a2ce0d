// The renderer's gathering of the objects of linked sub-scenarios, and its debugging displays.
#include <cstdint>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEReservaBloques.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Raster/OcluidorEscenario.h"

namespace {

// Whether the rotation lies in the interval from `desde` up to `hasta`, wrapping through 0.
bool EnIntervalo(uint32_t rotacion, uint32_t desde, uint32_t hasta)
{
    return desde <= hasta ? rotacion >= desde && rotacion <= hasta : rotacion >= desde || rotacion <= hasta;
}

// The object's position moved to its sorting reference: a point adds its height, an outline puts
// the height on its plane; false for any other reference.
bool PosicionReferencia(const GEObjetoGrafico& o, float punto[3])
{
    const GEReferenciaOrden& r = o.GetReferencia();
    punto[0] = o.posicionReferencia[0];
    punto[1] = o.posicionReferencia[1];
    punto[2] = o.posicionReferencia[2];
    if (r.GetTipo() == GEReferenciaOrden::TIPO_PUNTO) {
        punto[2] += r.GetAltura();
        return true;
    }
    float h = 0.0f;
    if (r.GetTipo() == GEReferenciaOrden::TIPO_CONTORNO && r.AlturaEn(Punto2D{0.0f, 0.0f}, h)) {
        punto[2] += h;
        return true;
    }
    return false;
}

}  // namespace

void GERender3D::RecogeObjetos()
{
    conRecogidos = escenario && escenario->GetNumSubescenarios() > 0;
    ajenos.clear();
    if (!conRecogidos) return;
    for (int32_t l = 0; l < EscenarioRender::NUM_LISTAS; ++l) {
        recogidos[l].clear();
        if (l == EscenarioRender::LUCES && !noche) continue;
        GEObjetoGrafico* const* objetos = nullptr;
        const uint32_t n = escenario->GetObjetos(l, &objetos);
        if (objetos) recogidos[l].insert(recogidos[l].end(), objetos, objetos + n);
    }
    const int32_t vista = vistaCamara ? vistaCamara->indice : 0;
    for (int32_t s = 0; s < escenario->GetNumSubescenarios(); ++s) {
        SubescenarioRender* sub = escenario->GetSubescenario(s);
        if (!sub) continue;
        int32_t desde = 0, hasta = 0;
        if (sub->GetIntervalo(&desde, &hasta) &&
            !EnIntervalo(static_cast<uint32_t>(rotacion), static_cast<uint32_t>(desde), static_cast<uint32_t>(hasta)))
            continue;
        for (int32_t l : {EscenarioRender::CAPA3, EscenarioRender::CAPA4, EscenarioRender::CAPA0,
                          EscenarioRender::CAPA1, EscenarioRender::CAPA2}) {
            GEObjetoGrafico* const* objetos = nullptr;
            const uint32_t n = sub->GetObjetos(l, &objetos);
            for (uint32_t i = 0; objetos && i < n; ++i) {
                GEObjetoGrafico* o = objetos[i];
                if (!o) continue;
                float referencia[3];
                if (sub->ContienePunto(o->posicionReferencia, vista, transformacion) ||
                    (PosicionReferencia(*o, referencia) && sub->ContienePunto(referencia, vista, transformacion))) {
                    recogidos[l].push_back(o);
                    ajenos.insert(o);
                }
            }
        }
        for (int32_t l : {EscenarioRender::TEMPORALES, EscenarioRender::LUCES}) {
            if (l == EscenarioRender::LUCES && !noche) continue;
            GEObjetoGrafico* const* objetos = nullptr;
            const uint32_t n = sub->GetObjetos(l, &objetos);
            for (uint32_t i = 0; objetos && i < n; ++i) {
                recogidos[l].push_back(objetos[i]);
                ajenos.insert(objetos[i]);
            }
        }
    }
}

uint32_t GERender3D::GetObjetosLista(int32_t lista, GEObjetoGrafico* const** objetos)
{
    if (lista < 0 || lista >= EscenarioRender::NUM_LISTAS) return 0;
    if (conRecogidos) {
        *objetos = recogidos[lista].data();
        return static_cast<uint32_t>(recogidos[lista].size());
    }
    return escenario ? escenario->GetObjetos(lista, objetos) : 0;
}

void GERender3D::PintaDebug(GELienzo& lienzo)
{
    if (!escenario) return;
    const ContextoVista contexto = GetContexto();
    const GERect visible = GetRectPantalla();
    const uint32_t blanco = lienzo.GetColor(255, 255, 255);
    const uint32_t negro = lienzo.GetColor(0, 0, 0);
    if (g_ReservaBloques)
        lienzo.PintaTextoDebugF(5, 5, blanco, negro, "Bloques Chunk3k Libres: %d\n",
                                static_cast<int32_t>(g_ReservaBloques->GetLibres()));
    struct Lista {
        int32_t lista;
        const char* formato;
    };
    const Lista listas[] = {{EscenarioRender::CAPA0, "%d%s"},
                            {EscenarioRender::CAPA1, "%d P%s"},
                            {EscenarioRender::CAPA2, "%d F%s"},
                            {EscenarioRender::CAPA4, "%d UM%s"},
                            {EscenarioRender::CAPA3, "%d U%s"}};
    static ReservaNodosDibujo reserva;
    for (const Lista& l : listas) {
        GEObjetoGrafico* const* objetos = nullptr;
        const uint32_t n = GetObjetosLista(l.lista, &objetos);
        int32_t rango = 0;
        for (NodoDibujo* nodo = OrdenaCapa(reserva, objetos, n, ranura, contexto, &visible); nodo;
             nodo = nodo->siguiente) {
            int32_t p[2];
            MundoAPantalla(nodo->objeto->posicionDibujo, p);
            lienzo.PintaTextoDebugF(p[0], p[1] - 16, blanco, negro, l.formato, rango++,
                                    (nodo->objeto->flags & GEObjetoGrafico::EFECTO) ? " E" : "");
        }
    }
}

void GERender3D::PintaDebugObjetos(GELienzo& lienzo)
{
    if (!escenario) return;
    const ContextoVista contexto = GetContexto();
    const OrigenVista o{desplazamiento[0], desplazamiento[1], zoom};
    for (int32_t i = 0; i < escenario->GetNumOcluidores(); ++i) {
        OcluidorEscenario* ocluidor = escenario->GetOcluidor(i);
        if (!ocluidor) continue;
        if (vistaCamara) {
            ocluidor->CreaVistaSiFalta(vistaCamara->indice, contexto);
            ocluidor->PintaDebug(lienzo, ocluidor->GetVista(vistaCamara->indice), contexto, o);
            continue;
        }
        GEVistaObjeto temporal;
        ocluidor->referencia.Proyecta(temporal, ocluidor->posicion, 0, contexto, nullptr, nullptr);
        ocluidor->PintaDebug(lienzo, &temporal, contexto, o);
    }
}

void GERender3D::PintaDebugOclusores(GELienzo& lienzo)
{
    if (!vistaCamara) return;
    const uint32_t blanco = lienzo.GetColor(255, 255, 255);
    const GERect visible = GetRectPantalla();
    for (int32_t i = 0; i < vistaCamara->numGrupos; ++i) {
        GEGrupoMascaras* g = vistaCamara->GetGrupo(i);
        if (!g || !IsRectsSolapados(g->rect, visible)) continue;
        for (int32_t m = 0; m < g->GetNumMascaras(); ++m)
            if (g->IsHabilitada(m)) coleccion.Anade(g->GetMascara(m));
        const float px = (static_cast<float>(g->rect.x) - desplazamiento[0]) * zoom;
        const float py = (static_cast<float>(g->rect.y) - desplazamiento[1]) * zoom;
        if (GEMascaraOclusion* sub = coleccion.CreaSubMascara(g->rect, 0)) {
            lienzo.PintaMascara(px, py, zoom, g->rect.ancho, g->rect.alto, blanco, sub, 3);
            coleccion.LiberaSubMascara(sub);
        }
        coleccion.VaciaElementos();
        lienzo.PintaMarco(GERect{SueloPantalla(px), SueloPantalla(py),
                                 SueloPantalla(static_cast<float>(g->rect.ancho) * zoom) + 1,
                                 SueloPantalla(static_cast<float>(g->rect.alto) * zoom) + 1},
                          blanco, 3);
    }
}
