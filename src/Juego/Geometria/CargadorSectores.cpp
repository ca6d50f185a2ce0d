// Reading sector files: the slots, the file header and the scene body.
#include "Juego/Geometria/CargadorSectores.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Geometria/LectorSector.h"
#include "data/Fichero.h"
#include "data/NombreDatos.h"
#include "data/SistemaFicheros.h"

namespace {

// A flat plane this close to a whole height is put at that height.
constexpr float TOLERANCIA_ALTURA_ENTERA = 0.05f;

struct RegistroTramo {
    int32_t vertice = 0;
    int32_t vecino = -1;
    uint32_t flags = 0;
};

// The 72-byte polygon record.
struct RegistroPoligono {
    int32_t numTramos = 0;
    uint32_t terreno = 0;
    uint32_t flags = 0;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    uint32_t zonas[4] = {};
    float minX = 0.0f, minY = 0.0f, maxX = 0.0f, maxY = 0.0f;
};

bool LeeRegistroPoligono(LectorSector& lector, RegistroPoligono& r)
{
    float libre = 0.0f;
    bool bien = lector.I32(r.numTramos) && lector.U32(r.terreno) && lector.U32(r.flags) && lector.F32(r.a) &&
                lector.F32(r.b) && lector.F32(r.c) && lector.F32(libre) && lector.F32(libre);
    for (uint32_t& palabra : r.zonas) bien = bien && lector.U32(palabra);
    return bien && lector.F32(r.minX) && lector.F32(r.minY) && lector.F32(libre) && lector.F32(r.maxX) &&
           lector.F32(r.maxY) && lector.F32(libre);
}

// A plane given as flat at c (a and b exactly 0) within 0.05 of a whole height is put there.
float AjustaAltura(const RegistroPoligono& r)
{
    if (r.a != 0.0f || r.b != 0.0f) return r.c;
    const float entera = std::floor(r.c + 0.5f);
    return std::fabs(entera - r.c) < TOLERANCIA_ALTURA_ENTERA ? entera : r.c;
}

}  // namespace

int32_t CargadorSectores::Falla(const char* motivo)
{
    error = motivo;
    LiberaEscenas();
    preparado = 0;
    return 1;
}

int32_t CargadorSectores::Prepara(int32_t n)
{
    Libera();
    if (n <= 0) {
        error = "no scenes to prepare";
        return 1;
    }
    lista.reset(new (std::nothrow) ListaGeometriasEscenario);
    escenas.reset(new (std::nothrow) GeometriaEscenario[size_t(n)]);
    if (!lista || !escenas) return Falla("no memory for the scene slots");
    numEscenas = n;
    preparado = 1;
    return 0;
}

int32_t CargadorSectores::CargaSector(const char* nombre, int32_t slot)
{
    if (!preparado) return Falla("the reader is not prepared");
    if (!nombre || !IsNombreDatosSeguro(nombre)) return Falla("the sector file's name leaves the data folder");
    if (std::strlen(nombre) >= size_t(TAM_FICHERO_ESCENA)) return Falla("the sector file's name is too long");
    Fichero* fichero = g_SistemaFicheros ? g_SistemaFicheros->Abre(nombre, MODO_LECTURA) : nullptr;
    if (!fichero) return Falla("the sector file cannot be opened");
    const int32_t resultado = CargaSector(fichero, nombre, slot);
    g_SistemaFicheros->CierraFichero(fichero);
    return resultado;
}

int32_t CargadorSectores::CargaSector(Fichero* fichero, const char* nombre, int32_t slot)
{
    if (!preparado) return Falla("the reader is not prepared");
    if (!fichero) return Falla("the sector file cannot be opened");
    const int32_t tamano = fichero->Tamano() - fichero->Posicion();
    if (tamano < 0) return Falla("the sector file's size cannot be read");
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(tamano) + 1]);
    if (!bytes) return Falla("no memory for the sector file");
    if (tamano > 0 && fichero->Lee(bytes.get(), tamano) != tamano) return Falla("short read of the sector file");
    return CargaSectorDeMemoria(bytes.get(), size_t(tamano), nombre, slot);
}

int32_t CargadorSectores::CargaSectorDeMemoria(const uint8_t* datos, size_t tamano, const char* nombre, int32_t slot)
{
    if (!preparado) return Falla("the reader is not prepared");
    if (!datos && tamano != 0) return Falla("no bytes");
    LectorSector lector(datos, tamano);
    int32_t conRejilla = 0, version = 0;
    if (!lector.I32(conRejilla) || !lector.I32(version)) return Falla("the file ends in its header");
    if (version != VERSION) return Falla("unknown sector file version");
    if (slot < 0 || slot >= numEscenas) return Falla("the slot is beyond the prepared scenes");
    if (!escenas || escenas[slot].construida) return Falla("the slot was read already");
    rejillaFichero = conRejilla == CON_REJILLA;

    GeometriaEscenario& geometria = escenas[slot];
    std::memset(geometria.fichero, 0, sizeof geometria.fichero);
    if (nombre) std::strncpy(geometria.fichero, nombre, TAM_FICHERO_ESCENA - 1);
    if (LeeEscena(lector, geometria, rejillaFichero != 0) != 0) return 1;
    ++cargadas;

    if (cargadas == numEscenas) {
        if (lista->Asigna(numEscenas, std::move(escenas)) != 0) return Falla("the scenes cannot be handed over");
        entregada = 1;
    }
    return 0;
}

int32_t CargadorSectores::LeeEscena(LectorSector& lector, GeometriaEscenario& geometria, bool conRejilla)
{
    // Zones and the scene's name.
    int32_t numZonas = 0;
    if (!lector.I32(numZonas)) return Falla("the file ends before its zones");
    if (numZonas < 0 || numZonas > MAX_ZONAS_POLIGONO) return Falla("a scene has more zones than a zone set holds");
    if (!lector.Caben(numZonas, BYTES_ZONA)) return Falla("the zone names run past the end of the file");
    ArraysGeometria arrays;
    arrays.zonas.reset(new (std::nothrow) ZonaNombrada[size_t(numZonas)]);
    if (!arrays.zonas) return Falla("no memory for the zones");
    for (int32_t i = 0; i < numZonas; ++i) arrays.zonas[i].InicializaConCampo(lector.Bytes(BYTES_ZONA));
    const uint8_t* nombre = lector.Bytes(TAM_NOMBRE_ESCENA);
    if (!nombre) return Falla("the file ends in the scene's name");
    std::memset(geometria.nombre, 0, sizeof geometria.nombre);
    for (int32_t i = 0; i < TAM_NOMBRE_ESCENA && nombre[i] != 0; ++i) geometria.nombre[i] = char(nombre[i]);

    // Counts, each checked against what the file still holds before it allocates.
    int32_t v = 0, e = 0, p = 0, p2 = 0;
    if (!lector.I32(v) || !lector.I32(e) || !lector.I32(p) || !lector.I32(p2))
        return Falla("the file ends in its counts");
    if (v <= 0 || e < 0 || p <= 0 || p2 < 0 || p2 > p) return Falla("the scene's counts are not valid");
    if (!lector.Caben(v, BYTES_VERTICE)) return Falla("the vertices run past the end of the file");
    arrays.vertices.reset(new (std::nothrow) Punto2D[size_t(v)]);
    if (!arrays.vertices) return Falla("no memory for the vertices");
    for (int32_t i = 0; i < v; ++i) lector.F32(arrays.vertices[i].x), lector.F32(arrays.vertices[i].y);

    if (!lector.Caben(e, BYTES_TRAMO)) return Falla("the edge records run past the end of the file");
    std::unique_ptr<RegistroTramo[]> registros(new (std::nothrow) RegistroTramo[size_t(e) + 1]);
    if (!registros) return Falla("no memory for the edge records");
    for (int32_t i = 0; i < e; ++i) {
        RegistroTramo& r = registros[i];
        int32_t libre = 0;
        lector.I32(r.vertice), lector.I32(libre), lector.I32(libre), lector.I32(r.vecino), lector.U32(r.flags);
    }
    if (!lector.Caben(p, BYTES_POLIGONO)) return Falla("the polygons run past the end of the file");
    arrays.tramos.reset(new (std::nothrow) TramoPoligono[size_t(e)]);
    arrays.poligonos.reset(new (std::nothrow) PoligonoMapa[size_t(p)]);
    if (!arrays.tramos || !arrays.poligonos) return Falla("no memory for the polygons");

    // Polygons: each record, then its ring's edge indices; the rings take consecutive runs of the
    // scene's edges.
    PoligonoMapa* poligonos = arrays.poligonos.get();
    uint32_t k = 0;
    for (int32_t i = 0; i < p; ++i) {
        RegistroPoligono r;
        if (!LeeRegistroPoligono(lector, r)) return Falla("the file ends in a polygon record");
        PoligonoMapa& poligono = poligonos[i];
        if (r.numTramos == 0) {
            poligono.Inicializa(0, &geometria, i);
            continue;
        }
        if (r.numTramos < 0 || r.numTramos > MAX_TRAMOS_POLIGONO) return Falla("a polygon has too many corners");
        if (uint32_t(r.numTramos) > uint32_t(e) - k)
            return Falla("the polygons' rings use more edges than the file has");
        if (!lector.Caben(r.numTramos, 4)) return Falla("a polygon's edge indices run past the end of the file");
        const uint16_t n = uint16_t(r.numTramos);
        poligono.Inicializa(n, &geometria, i);
        poligono.flags = r.flags;
        poligono.tipoTerreno = uint8_t(r.terreno & 0xff);
        poligono.terrenoGrafico = uint8_t((r.terreno >> 8) & 0xff);
        poligono.a = r.a;
        poligono.b = r.b;
        poligono.c = AjustaAltura(r);
        std::memcpy(poligono.zonas, r.zonas, sizeof poligono.zonas);
        poligono.minX = r.minX, poligono.minY = r.minY, poligono.maxX = r.maxX, poligono.maxY = r.maxY;
        poligono.tramos = &arrays.tramos[k];
        k += n;

        for (uint16_t j = 0; j < n; ++j) {
            int32_t indice = 0;
            lector.I32(indice);
            if (indice < 0 || indice >= e) return Falla("a polygon names an edge the file does not have");
            const RegistroTramo& registro = registros[size_t(indice)];
            if (registro.vertice < 0 || registro.vertice >= v)
                return Falla("an edge names a vertex the file does not have");
            if (registro.vecino < -1 || registro.vecino >= p)
                return Falla("an edge names a polygon the file does not have");
            TramoPoligono& tramo = poligono.tramos[j];
            tramo.origen = &arrays.vertices[registro.vertice];
            tramo.flags = registro.flags;
            tramo.vecino = registro.vecino < 0 ? nullptr : &poligonos[registro.vecino];
            tramo.poligono = &poligono;
            tramo.zOrigen = poligono.GetAlturaEn(tramo.origen->x, tramo.origen->y);
        }
        Vector3D suma;
        for (uint16_t j = 0; j < n; ++j) {
            TramoPoligono& tramo = poligono.tramos[j];
            const TramoPoligono& siguiente = poligono.tramos[(j + 1) % n];
            tramo.destino = siguiente.origen;
            tramo.zDestino = siguiente.zOrigen;
            tramo.dx = tramo.destino->x - tramo.origen->x;
            tramo.dy = tramo.destino->y - tramo.origen->y;
            suma.x += tramo.origen->x;
            suma.y += tramo.origen->y;
            suma.z += tramo.zOrigen;
        }
        poligono.centro = {suma.x / float(n), suma.y / float(n), suma.z / float(n)};
    }

    // The geometry itself, then its grid and the links and marks derived from the edges.
    arrays.numVertices = uint32_t(v);
    arrays.numPrincipales = uint32_t(p - p2);
    arrays.numSuperiores = uint32_t(p2);
    arrays.numZonas = uint32_t(numZonas);
    arrays.numTramos = uint32_t(e);
    if (geometria.Construye(std::move(arrays)) != 0)
        return Falla("the scene cannot be built (bounds or collision grids)");
    if (conRejilla && LeeRejilla(lector, geometria) != 0) return 1;
    if (geometria.ConstruyeRejilla() != 0) return Falla("the polygon grid cannot be built (memory or boxes too wide)");
    EnlazaGemelos(geometria.poligonos, geometria.numPoligonos);
    EnlazaGemelos(geometria.poligonosSuperiores, geometria.numPoligonosSuperiores);
    MarcaTramosEscala(geometria.poligonos, geometria.numPoligonos);
    MarcaTramosEscala(geometria.poligonosSuperiores, geometria.numPoligonosSuperiores);
    MarcaTramosGancho(geometria.poligonos, geometria.numPoligonos);
    return 0;
}

int32_t CargadorSectores::LeeRejilla(LectorSector& lector, GeometriaEscenario& geometria)
{
    uint32_t etiqueta = 0;
    if (!lector.U32(etiqueta)) return Falla("the file ends before its grid");
    if (etiqueta != ETIQUETA_HASH && etiqueta != ETIQUETA_HAS2) return Falla("unknown grid tag");
    const bool compartida = etiqueta == ETIQUETA_HAS2;
    int32_t total = 0;
    if (compartida && !lector.I32(total)) return Falla("the file ends in the grid's header");
    // Every entry of the block is an index of 4 bytes in the file.
    if (total < 0 || !lector.Caben(total, 4)) return Falla("the grid's entry total runs past the end of the file");
    std::unique_ptr<PoligonoMapa*[]> bloque;
    if (total > 0) {
        bloque.reset(new (std::nothrow) PoligonoMapa*[size_t(total)]);
        if (!bloque) return Falla("no memory for the grid's block");
    }
    PoligonoMapa** entradas = bloque.get();
    int32_t reservado = 0, columnas = 0, filas = 0;
    if (!lector.I32(reservado) || !lector.I32(columnas) || !lector.I32(filas))
        return Falla("the file ends in the grid's header");
    RejillaPoligonos& rejilla = geometria.rejilla;
    if (rejilla.PreparaDesdeFichero(geometria.minX, geometria.minY, geometria.maxX, geometria.maxY,
                                    std::move(bloque)) != 0)
        return Falla("no memory for the grid");
    if (columnas != rejilla.numColumnas || filas != rejilla.numFilas)
        return Falla("the grid's size is not the one of the scene's bounds");

    const int32_t numPoligonos = int32_t(geometria.GetNumPoligonosTotal());
    int64_t usadas = 0;
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < columnas; ++c) {
            int32_t cuenta = 0;
            if (!lector.I32(cuenta)) return Falla("the file ends in the grid's cells");
            if (cuenta < 0 || cuenta >= CELDA_SIN_NADA) return Falla("a grid cell's count is not valid");
            if (cuenta == 0) continue;  // holds nothing
            if (!lector.Caben(cuenta, 4)) return Falla("a grid cell runs past the end of the file");
            CeldaRejilla<PoligonoMapa>& celda = *rejilla.GetCeldaPoligonos(c, f);
            if (compartida) {
                if (cuenta > total - usadas) return Falla("the grid's cells hold more entries than its total");
                celda.elementos = entradas + usadas;
                usadas += cuenta;
            } else {
                celda.elementos = new (std::nothrow) PoligonoMapa*[size_t(cuenta)];
                if (!celda.elementos) return Falla("no memory for a grid cell");
            }
            celda.capacidad = uint16_t(cuenta);
            celda.cuenta = 0;
            for (int32_t i = 0; i < cuenta; ++i) {
                int32_t indice = 0;
                lector.I32(indice);
                if (indice < 0 || indice >= numPoligonos)
                    return Falla("a grid cell names a polygon the file does not have");
                celda.elementos[celda.cuenta++] = &geometria.poligonos[indice];
            }
        }
    if (compartida && usadas != total) return Falla("the grid's cells do not hold its entry total");
    rejilla.OrdenaCeldas();
    return 0;
}

std::unique_ptr<ListaGeometriasEscenario> CargadorSectores::TomaLista()
{
    if (!entregada) return nullptr;
    entregada = 0;
    preparado = 0;
    return std::move(lista);
}

void CargadorSectores::MarcaPoligonosCubiertos()
{
    if (ListaGeometriasEscenario* actual = GetLista()) actual->MarcaPoligonosCubiertos();
}

void CargadorSectores::LiberaEscenas()
{
    escenas.reset();
    lista.reset();
    numEscenas = 0;
    cargadas = 0;
    entregada = 0;
}

void CargadorSectores::Libera()
{
    LiberaEscenas();
    preparado = 0;
    rejillaFichero = 0;
}
