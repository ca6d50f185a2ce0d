#include "EngineGrafico/Animacion/GEEsqueleto.h"

#include "EngineGrafico/Animacion/GELectorBinario.h"
#include "EngineGrafico/Animacion/GEVersionLDMB.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <cmath>
#include <new>

int32_t GEEsqueleto::Carga(GELectorBinario* lector, const GEContextoEsqueleto& contexto)
{
    Libera();
    if (lector == nullptr || lector->GetFichero() == nullptr || contexto.version == 0) return ERR_SIN_FICHERO;
    const GEVersionLDMB& version = BuscaVersionLDMB(contexto.version);
    int32_t error = 0;
    try {
        soloTriangulos = version.byteSoloTriangulos ? lector->U8() : 0;
        const uint32_t numPiezas = lector->U32();
        const uint32_t numNodos = lector->U32();
        // A piece holds at least its two counts and one range per node.
        const uint64_t minimoPieza = 8 + 8 * uint64_t(numNodos) + (version.nombresPiezas ? 32 : 0);
        if (!lector->IsOk() || numNodos > kMaxNodos || !lector->Caben(numPiezas, minimoPieza)) {
            error = ERR_CUENTAS;
        } else {
            nodos.resize(numNodos);
            piezas.resize(numPiezas);
            almacen.Crea(2000, 2000);
            for (GEPiezaEsqueleto& pieza : piezas) {
                if ((error = LeePieza(*lector, contexto, pieza)) != 0) break;
            }
            if (error == 0) {
                almacen.Ajusta();
                for (GEPiezaEsqueleto& pieza : piezas) almacen.Fija(pieza.poligonos);
                for (uint32_t b = 0; b < numNodos && error == 0; ++b) error = LeeNodo(*lector, contexto, b);
            }
        }
    } catch (const std::bad_alloc&) {
        error = ERR_MEMORIA;
    }
    if (error != 0) {
        Libera();
        return error;
    }
    conNormales = contexto.conNormales ? 1 : 0;
    if (conNormales) CalculaNormales();
    return 0;
}

int32_t GEEsqueleto::LeePieza(GELectorBinario& lector, const GEContextoEsqueleto& contexto, GEPiezaEsqueleto& pieza)
{
    const GEVersionLDMB& version = BuscaVersionLDMB(contexto.version);
    pieza.numVertices = lector.U32();
    pieza.numPoligonos = lector.U32();
    if (version.nombresPiezas) lector.Nombre(pieza.nombre);
    if (!lector.IsOk()) return ERR_CUENTAS;
    if (!lector.Caben(pieza.numVertices, 12)) return ERR_VERTICES;
    if (!lector.Caben(pieza.numPoligonos, version.poligonosCompactos ? 8 : 20)) return ERR_POLIGONO;

    pieza.vertices.resize(size_t(pieza.numVertices) * 3);
    for (float& v : pieza.vertices) v = lector.F32() * contexto.escala;
    if (!lector.IsOk()) return ERR_VERTICES;

    pieza.poligonos.resize(pieza.numPoligonos);
    for (GEPoligonoMalla& p : pieza.poligonos) {
        if (almacen.LeePoligono(lector, p, version.poligonosCompactos, contexto.remap, contexto.numRemap,
                                contexto.materiales, pieza.numVertices) != 0)
            return ERR_POLIGONO;
    }

    pieza.rangos.resize(nodos.size());
    for (GERangoNodo& r : pieza.rangos) {
        r.primero = lector.U32();
        r.fin = lector.U32();
        if (!lector.IsOk()) return ERR_RANGO;
        // An empty range is allowed anywhere; a non-empty one must lie inside the piece.
        if (r.fin > r.primero && r.fin > pieza.numVertices) return ERR_RANGO;
        if (r.fin < r.primero) r.fin = r.primero;
    }
    return 0;
}

int32_t GEEsqueleto::LeeNodo(GELectorBinario& lector, const GEContextoEsqueleto& contexto, uint32_t indice)
{
    const GEVersionLDMB& version = BuscaVersionLDMB(contexto.version);
    GENodoEsqueleto& nodo = nodos[indice];
    const int32_t padre = lector.I32();
    for (float& c : nodo.posicion) c = lector.F32() * contexto.escala;
    if (version.nombresNodos) lector.Nombre(nodo.nombre);
    if (version.flagsNodos) lector.U32();
    if (!lector.IsOk()) return ERR_NODO;
    if (padre >= static_cast<int32_t>(indice)) return ERR_NODO;  // the mesh poses parents first
    nodo.padre = padre < 0 ? -1 : padre;
    nodo.flags = 0;
    nodo.nombre[31] = 0;
    return 0;
}

void GEEsqueleto::Libera()
{
    nodos.clear();
    piezas.clear();
    almacen.Libera();
    soloTriangulos = 0;
    conNormales = 0;
}

int32_t GEEsqueleto::BuscaNodo(const char* nombre) const
{
    if (nombre == nullptr || nombre[0] == '\0') return -1;  // files without names leave them empty
    for (size_t i = 0; i < nodos.size(); ++i) {
        if (NombresIgualesSinCaso(nodos[i].nombre, nombre, sizeof nodos[i].nombre)) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t GEEsqueleto::BuscaPieza(const char* nombre) const
{
    if (nombre == nullptr || nombre[0] == '\0') return -1;  // files without names leave them empty
    for (size_t i = 0; i < piezas.size(); ++i) {
        if (NombresIgualesSinCaso(piezas[i].nombre, nombre, sizeof piezas[i].nombre)) return static_cast<int32_t>(i);
    }
    return -1;
}

namespace {

void Normaliza(float v[3])
{
    const float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (l > 0.0f) {
        v[0] /= l, v[1] /= l, v[2] /= l;
    }
}

}  // namespace

void GEEsqueleto::CalculaNormales()
{
    for (GEPiezaEsqueleto& pieza : piezas) {
        pieza.normales.assign(pieza.vertices.size(), 0.0f);
        std::vector<uint32_t> visto(pieza.numVertices, UINT32_MAX);  // last polygon that added to a vertex
        for (uint32_t i = 0; i < pieza.poligonos.size(); ++i) {
            const GEPoligonoMalla& p = pieza.poligonos[i];
            if (p.numEsquinas < 3) continue;  // no plane to take a normal from
            const float* a = &pieza.vertices[3 * size_t(p.esquinas[0])];
            const float* b = &pieza.vertices[3 * size_t(p.esquinas[1])];
            const float* c = &pieza.vertices[3 * size_t(p.esquinas[2])];
            const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
            const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            Normaliza(n);
            for (uint32_t k = 0; k < p.numEsquinas; ++k) {
                const uint32_t vert = p.esquinas[k];
                if (visto[vert] == i) continue;
                visto[vert] = i;
                for (int e = 0; e < 3; ++e) pieza.normales[3 * size_t(vert) + e] += n[e];
            }
        }
        for (uint32_t v = 0; v < pieza.numVertices; ++v) Normaliza(&pieza.normales[3 * size_t(v)]);
    }
}

void GEEsqueleto::MapeaEntorno(uint32_t indicePieza, const float* normales)
{
    if (indicePieza >= piezas.size() || normales == nullptr) return;
    GEPiezaEsqueleto& pieza = piezas[indicePieza];
    for (const GEPoligonoMalla& p : pieza.poligonos) {
        for (uint32_t k = 0; k < p.numEsquinas; ++k) {
            const float* n = normales + 3 * size_t(p.esquinas[k]);
            p.coordenadas[2 * k] = (n[0] + 1.0f) * 0.5f * 4194304.0f;
            p.coordenadas[2 * k + 1] = (n[1] + 1.0f) * 0.5f * 4194304.0f;
        }
    }
}
