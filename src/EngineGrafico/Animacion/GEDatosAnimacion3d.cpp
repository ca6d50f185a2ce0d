#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"

#include "EngineGrafico/Animacion/GEFiltrosMundo.h"
#include "EngineGrafico/Animacion/GELectorBinario.h"
#include "EngineGrafico/Animacion/GEReduccionClaves.h"
#include "EngineGrafico/Animacion/GEVersionLDMB.h"
#include "EngineGrafico/Objetos3D/GestorMateriales.h"
#include "data/Configuracion.h"
#include "data/SistemaFicheros.h"

#include <cstring>
#include <new>

namespace {

bool PotenciaDeDos(uint32_t v) { return v > 0 && v <= 256 && (v & (v - 1)) == 0; }

// One of the world's filters in the shape the palette's filtered levels take.
struct FiltroMundo {
    const GEFiltrosMundo* filtros;
    int32_t indice;
    void Aplica(int32_t& r, int32_t& g, int32_t& b, float intensidad) const
    {
        filtros->Aplica(indice, r, g, b, intensidad);
    }
};

bool CompresionAnimaciones() { return g_Configuracion == nullptr || g_Configuracion->compresionAnimaciones; }

}  // namespace

int32_t GEDatosAnimacion3d::Carga(const char* nombre, bool calculaNormales)
{
    Libera();
    Fichero* fichero =
        g_SistemaFicheros != nullptr && nombre != nullptr ? g_SistemaFicheros->Abre(nombre, MODO_LECTURA) : nullptr;
    if (fichero == nullptr) {
        malla = std::make_unique<GEMalla>();
        return ERR_CABECERA;
    }
    const int32_t resultado = CargaDeFichero(fichero, calculaNormales);
    g_SistemaFicheros->CierraFichero(fichero);
    return resultado;
}

int32_t GEDatosAnimacion3d::CargaDeFichero(Fichero* fichero, bool calculaNormales)
{
    Libera();
    malla = std::make_unique<GEMalla>();
    if (fichero == nullptr) return ERR_CABECERA;
    GELectorBinario lector(fichero);
    int32_t error = 0;
    try {
        char cabecera[8];
        lector.Lee(cabecera, 8);
        const uint32_t numPistas = lector.U32();
        const uint32_t numAnimaciones = lector.U32();
        version = NumeroVersionLDMB(cabecera + 4);
        if (!lector.IsOk() || std::memcmp(cabecera, "LDMB", 4) != 0 || version == 0) {
            version = 0;
            return ERR_CABECERA;
        }
        GestorMateriales& gestor = GestorMaterialesGlobal();
        malla->SetMateriales(&gestor);
        if (!gestor.IsCreado() && gestor.Crea(GestorMateriales::kCapacidadGlobal) != 0) return ERR_GEOMETRIA;
        if ((error = LeeMateriales(lector)) != 0) return error;

        GEContextoEsqueleto contexto;
        contexto.version = version;
        contexto.remap = malla->GetRemap().data();
        contexto.numRemap = static_cast<uint32_t>(malla->GetRemap().size());
        contexto.materiales = &gestor;
        contexto.conNormales = calculaNormales;
        if (malla->CreaModelo().Carga(&lector, contexto) != 0) return ERR_GEOMETRIA;
        malla->FijaOrigen();

        if ((error = LeePistas(lector, numPistas)) != 0) return error;
        if ((error = LeeAnimaciones(lector, numAnimaciones)) != 0) return error;
    } catch (const std::bad_alloc&) {
        return ERR_GEOMETRIA;
    }
    cargado = 1;
    return 0;
}

void GEDatosAnimacion3d::Libera()
{
    if (malla != nullptr) malla->Libera();
    malla.reset();
    almacen.Libera();
    pistas.clear();
    tablasNodos.clear();
    animaciones.clear();
    version = 0;
    cargado = 0;
}

int32_t GEDatosAnimacion3d::LeeMateriales(GELectorBinario& lector)
{
    const uint32_t numMateriales = lector.U32();
    if (!lector.IsOk()) return ERR_NUM_MATERIALES;
    // More materials than the file can hold: the reads of the missing ones would fall short.
    if (!lector.Caben(numMateriales, 4)) return ERR_MATERIAL;
    malla->GetRemap().assign(numMateriales, -1);
    for (uint32_t i = 0; i < numMateriales; ++i) {
        if (LeeMaterial(lector, i) != 0) return ERR_MATERIAL;
    }
    return 0;
}

int32_t GEDatosAnimacion3d::LeeMaterial(GELectorBinario& lector, uint32_t indice)
{
    const uint32_t palabras = lector.U32();
    if (!lector.IsOk()) return 1;
    if (palabras != 0) return lector.Salta(uint64_t(palabras) * 4) ? 0 : 1;

    const uint32_t ancho = lector.U32();
    const uint32_t alto = lector.U32();
    char nombre[32] = {};
    if (BuscaVersionLDMB(version).nombresMateriales) lector.Nombre(nombre);
    GEPaleta paleta;
    if (paleta.Crea(256, 1) != 0) return 1;
    lector.Lee(paleta.GetRGB(), 768);
    if (!lector.IsOk() || !PotenciaDeDos(ancho) || !PotenciaDeDos(alto)) return 1;

    // The rows go first into a page-shaped buffer, so that an identical material can be found.
    std::vector<uint8_t> filas(size_t(alto) * GETextura::kPaso, 0);
    for (uint32_t y = 0; y < alto; ++y) lector.Lee(&filas[size_t(y) * GETextura::kPaso], ancho);
    if (!lector.IsOk()) return 1;
    GETextura leida;
    leida.Inicializa(int32_t(ancho), int32_t(alto), filas.data(), &paleta);
    leida.CalculaSuma();

    GestorMateriales& gestor = *malla->GetMateriales();
    int32_t slot = gestor.BuscaIgual(leida);
    if (slot >= 0) {
        if (std::strncmp(gestor.GetMaterial(slot)->nombre, nombre, 32) != 0) gestor.AnadeAlias(nombre, slot);
    } else {
        slot = gestor.AnadeMaterial(int32_t(ancho), int32_t(alto), true);
        if (slot < 0) return 1;
        GETextura& m = *gestor.GetMaterial(slot);
        std::memcpy(m.nombre, nombre, sizeof m.nombre);
        for (uint32_t y = 0; y < alto; ++y)
            std::memcpy(m.texels + size_t(y) * GETextura::kPaso, &filas[size_t(y) * GETextura::kPaso], ancho);
        const GEFiltrosMundo* filtros = GetFiltrosMundo();
        if (filtros != nullptr && !filtros->HayMundo()) filtros = nullptr;
        if (m.paleta->SetNumNiveles(filtros != nullptr ? 4 : 2) != 0) return 1;
        std::memcpy(m.paleta->GetRGB(), paleta.GetRGB(), 768);
        m.paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
        // The levels are filled here, explicitly: no converter may recompute them (the default
        // ramp would turn level 0 of 2 to black before the first mesh is drawn).
        m.paleta->conversor = nullptr;
        if (filtros != nullptr) {
            for (int32_t nivel = 1; nivel <= 3; ++nivel)
                m.paleta->CalculaNivelFiltro(g_FormatoRGB565, FiltroMundo{filtros, nivel - 1}, 1.2f, nivel, 0, -1);
        }
        m.CalculaSuma();
    }
    malla->GetRemap()[indice] = slot;
    return 0;
}

int32_t GEDatosAnimacion3d::LeePistas(GELectorBinario& lector, uint32_t numPistas)
{
    const bool compactas = BuscaVersionLDMB(version).clavesCompactas;
    if (!lector.Caben(numPistas, compactas ? 8 : 4)) return ERR_PISTAS;
    pistas.assign(numPistas, GEPista());
    almacen.Crea();
    for (GEPista& pista : pistas) {
        const int32_t error = compactas ? LeePistaCompacta(lector, pista) : LeePistaCruda(lector, pista);
        if (error != 0) return error;
    }
    almacen.Fija(pistas);
    return 0;
}

int32_t GEDatosAnimacion3d::LeePistaCruda(GELectorBinario& lector, GEPista& pista)
{
    const uint32_t cuenta = lector.U32();
    if (!lector.IsOk()) return ERR_PISTAS;
    if (cuenta > 0xFFFF || !lector.Caben(cuenta, 36)) return ERR_MATERIAL;
    std::vector<GEClaveCruda> claves(cuenta);
    for (GEClaveCruda& c : claves) {
        c.tiempo = lector.F32();
        uint32_t flags = lector.U32();
        if (flags == 0) flags = 2;
        for (float& p : c.posicion) p = lector.F32();
        c.rotacion.x = lector.F32();
        c.rotacion.y = lector.F32();
        c.rotacion.z = lector.F32();
        c.rotacion.w = lector.F32();
        if (flags & 4u) lector.Salta(uint64_t(lector.U32()) * 12);
        if (!lector.IsOk()) return ERR_MATERIAL;
    }
    const bool comprime = CompresionAnimaciones();
    const std::vector<uint32_t> posiciones = ReduccionClaves::Posiciones(claves, comprime);
    const std::vector<uint32_t> rotaciones = ReduccionClaves::Rotaciones(claves, comprime);
    pista.numPos = static_cast<uint16_t>(posiciones.size());
    pista.numRot = static_cast<uint16_t>(rotaciones.size());
    pista.inicioPos = almacen.ReservaPos(pista.numPos);
    pista.inicioRot = almacen.ReservaRot(pista.numRot);
    for (uint32_t i = 0; i < pista.numPos; ++i) {
        const GEClaveCruda& c = claves[posiciones[i]];
        *almacen.TiemposPos(pista.inicioPos + i) = TruncaU8(c.tiempo);
        int16_t* destino = almacen.ClavePos(pista.inicioPos + i);
        for (int e = 0; e < 3; ++e) destino[e] = TruncaI16(c.posicion[e] * 256.0f);
    }
    for (uint32_t i = 0; i < pista.numRot; ++i) {
        const GEClaveCruda& c = claves[rotaciones[i]];
        *almacen.TiemposRot(pista.inicioRot + i) = TruncaU8(c.tiempo);
        int16_t* destino = almacen.ClaveRot(pista.inicioRot + i);
        destino[0] = TruncaI16(c.rotacion.x * 32767.0f);
        destino[1] = TruncaI16(c.rotacion.y * 32767.0f);
        destino[2] = TruncaI16(c.rotacion.z * 32767.0f);
        destino[3] = TruncaI16(c.rotacion.w * 32767.0f);
    }
    return 0;
}

int32_t GEDatosAnimacion3d::LeePistaCompacta(GELectorBinario& lector, GEPista& pista)
{
    // A track keeps 16-bit key counts: the low 16 bits of the file's count are the count.
    const uint32_t numPos = lector.U32() & 0xFFFFu;
    if (!lector.IsOk()) return ERR_PISTAS;
    if (!lector.Caben(numPos, 7)) return ERR_MATERIAL;
    pista.numPos = static_cast<uint16_t>(numPos);
    pista.inicioPos = almacen.ReservaPos(numPos);
    for (uint32_t i = 0; i < numPos; ++i) {
        *almacen.TiemposPos(pista.inicioPos + i) = lector.U8();
        int16_t* destino = almacen.ClavePos(pista.inicioPos + i);
        for (int e = 0; e < 3; ++e) destino[e] = lector.I16();
    }
    const uint32_t numRot = lector.U32() & 0xFFFFu;
    if (!lector.IsOk()) return ERR_PISTAS;
    if (!lector.Caben(numRot, 9)) return ERR_MATERIAL;
    pista.numRot = static_cast<uint16_t>(numRot);
    pista.inicioRot = almacen.ReservaRot(numRot);
    for (uint32_t i = 0; i < numRot; ++i) {
        *almacen.TiemposRot(pista.inicioRot + i) = lector.U8();
        int16_t* destino = almacen.ClaveRot(pista.inicioRot + i);
        for (int e = 0; e < 4; ++e) destino[e] = lector.I16();
    }
    return lector.IsOk() ? 0 : ERR_MATERIAL;
}

int32_t GEDatosAnimacion3d::LeeAnimaciones(GELectorBinario& lector, uint32_t numAnimaciones)
{
    if (!lector.Caben(numAnimaciones, 64)) return ERR_PISTAS;
    const uint32_t numNodos = malla->GetModelo()->GetNumNodos();
    const uint32_t suma = BuscaVersionLDMB(version).sumaFrames;
    animaciones.assign(numAnimaciones, GERegistroAnimacion());
    tablasNodos.assign(numAnimaciones, std::vector<const GEPista*>());
    for (uint32_t a = 0; a < numAnimaciones; ++a) {
        GERegistroAnimacion& r = animaciones[a];
        lector.Nombre(r.nombre);
        r.numFrames = lector.U32() + suma;
        lector.U32();
        lector.U32();
        r.flags = lector.U32() & ~GERegistroAnimacion::kBucle;
        for (float& v : r.vector) v = lector.F32();
        r.siguiente = -1;
        const uint32_t entradas = lector.U32();
        if (!lector.IsOk() || !lector.Caben(entradas, 8)) return ERR_PISTAS;
        std::vector<const GEPista*>& tabla = tablasNodos[a];
        tabla.assign(numNodos, nullptr);
        for (uint32_t e = 0; e < entradas; ++e) {
            const uint32_t nodo = lector.U32();
            const int32_t pista = lector.I32();
            if (!lector.IsOk() || nodo >= numNodos || pista < -1 || (pista >= 0 && uint32_t(pista) >= pistas.size()))
                return ERR_PISTAS;
            tabla[nodo] = pista < 0 ? nullptr : &pistas[uint32_t(pista)];
        }
    }
    return 0;
}

int32_t GEDatosAnimacion3d::BuscaAnimacion(const char* nombre) const
{
    for (size_t i = 0; i < animaciones.size(); ++i) {
        if (NombresIgualesSinCaso(animaciones[i].nombre, nombre, sizeof animaciones[i].nombre)) return int32_t(i);
    }
    return -1;
}

bool GEDatosAnimacion3d::SetSiguiente(uint32_t i, uint32_t j)
{
    if (i >= animaciones.size() || j >= animaciones.size()) return false;
    animaciones[i].siguiente = static_cast<int32_t>(j);
    return true;
}

bool GEDatosAnimacion3d::SetBucle(uint32_t i, bool activo)
{
    if (i >= animaciones.size()) return false;
    if (activo)
        animaciones[i].flags |= GERegistroAnimacion::kBucle;
    else
        animaciones[i].flags &= ~GERegistroAnimacion::kBucle;
    return true;
}

GETablaPistas GEDatosAnimacion3d::GetTablaAnimacion(uint32_t i) const
{
    if (i >= tablasNodos.size()) return {};
    static const GEPista* const kVacia[1] = {nullptr};  // a model without nodes still has a table
    const std::vector<const GEPista*>& t = tablasNodos[i];
    return {static_cast<uint32_t>(t.size()), t.empty() ? kVacia : t.data()};
}
