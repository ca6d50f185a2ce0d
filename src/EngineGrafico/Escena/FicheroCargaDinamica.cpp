#include "EngineGrafico/Escena/FicheroCargaDinamica.h"

#include "EngineGrafico/Raster/BloqueFondo.h"
#include "data/Fichero.h"
#include "data/NombreDatos.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kMagia = uint32_t('F') | (uint32_t('C') << 8) | (uint32_t('D') << 16) | (uint32_t('E') << 24);

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

bool LeeExacto(Fichero& f, void* destino, int64_t n)
{
    return n >= 0 && n <= INT32_MAX && f.Lee(destino, int32_t(n)) == int32_t(n);
}

// Moves to an absolute offset that leaves at least `necesario` bytes before the end.
bool VeA(Fichero& f, uint64_t offset, uint64_t necesario, uint64_t tamano)
{
    return offset <= tamano && necesario <= tamano - offset && f.Busca(int32_t(offset), BUSCA_INICIO) == 0;
}

int32_t Falla(std::string* error, const std::string& texto)
{
    if (error != nullptr) *error = texto;
    return 1;
}

// Reads one entry of the directory: header, block grid and changes, all checked against the file.
int32_t LeeEntrada(Fichero& f, uint32_t version, uint64_t offset, uint64_t tamano, NivelVista& entrada,
                   std::string* error)
{
    const uint32_t tamCabecera = version == FicheroCargaDinamica::VERSION_2 ? 20 : 16;
    uint8_t cab[20] = {};
    if (!VeA(f, offset, tamCabecera, tamano) || !LeeExacto(f, cab, tamCabecera))
        return Falla(error, "an entry header lies beyond the end of the file");
    const uint32_t codigo = U32(cab), ancho = U32(cab + 4), alto = U32(cab + 8), guardado = U32(cab + 12);
    const uint32_t cambios = tamCabecera == 20 ? U32(cab + 16) : 0;
    if (ancho == 0 || alto == 0) return Falla(error, "an entry has an empty image");
    const uint64_t columnas = (uint64_t(ancho) + 63) / 64, filas = (uint64_t(alto) + 63) / 64;
    // Slots tell columns and rows apart in 16 bits.
    if (columnas > 0xFFFF || filas > 0xFFFF) return Falla(error, "an entry's block grid is too large");
    const uint64_t inicio = offset + tamCabecera;
    const uint64_t bytesRejilla = columnas * filas * 2, bytesCambios = uint64_t(cambios) * 16;
    if (inicio > tamano || bytesRejilla + bytesCambios > tamano - inicio)
        return Falla(error, "an entry's block table runs past the end of the file");

    ImagenCargaDinamica& imagen = *entrada.imagen;
    if (!imagen.Crea(ancho, alto, cambios)) return Falla(error, "no memory for an entry's block table");
    std::vector<uint8_t> fila(size_t(columnas) * 2);
    for (uint32_t r = 0; r < filas; ++r) {
        if (!LeeExacto(f, fila.data(), int64_t(fila.size()))) return Falla(error, "short read in a block table");
        uint16_t* destino = imagen.GetFilaRejilla(r);
        for (uint32_t c = 0; c < columnas; ++c) destino[c] = uint16_t(fila[2 * c] | (fila[2 * c + 1] << 8));
    }
    for (uint32_t i = 0; i < cambios; ++i) {
        uint8_t b[16];
        if (!LeeExacto(f, b, 16)) return Falla(error, "short read in the block changes");
        ParcheFondo& p = imagen.GetParches()[i];
        p.clave = int32_t(U32(b));
        const uint32_t c = U32(b + 4), r = U32(b + 8);
        p.bloque = U32(b + 12);
        if (c >= columnas || r >= filas) return Falla(error, "a block change names a cell outside the grid");
        if (p.bloque > 0xFFFF) return Falla(error, "a block change names a block number above 65535");
        p.columna = int32_t(c);
        p.fila = int32_t(r);
    }

    // Every block named must lie whole inside the file.
    const uint64_t datos = inicio + bytesRejilla + bytesCambios;
    const uint64_t numBloques = (tamano - datos) / BloqueFondo::TAMANO_DATOS;
    for (uint32_t r = 0; r < filas; ++r)
        for (uint32_t c = 0; c < columnas; ++c) {
            const uint16_t n = imagen.GetBloque(c, r);
            if (n != ImagenCargaDinamica::SIN_BLOQUE && n >= numBloques)
                return Falla(error, "the block table names a block beyond the end of the file");
        }
    for (uint32_t i = 0; i < cambios; ++i) {
        const uint32_t n = imagen.GetParches()[i].bloque;
        if (n != ImagenCargaDinamica::SIN_BLOQUE && n >= numBloques)
            return Falla(error, "a block change names a block beyond the end of the file");
    }
    entrada.nivel = codigo;
    entrada.cabecera = guardado;
    entrada.inicioBloques = uint32_t(datos);
    return 0;
}

}  // namespace

FicheroCargaDinamica::~FicheroCargaDinamica() { Libera(); }

void FicheroCargaDinamica::Libera()
{
    directorio.Libera();
    tablas.Libera();
    for (Fichero** f : {&flujo, &flujoBloques}) {
        if (*f != nullptr) {
            (*f)->Cierra();
            delete *f;
            *f = nullptr;
        }
    }
}

int32_t FicheroCargaDinamica::Lee(Fichero& f, const GEFiltroColor* filtro, std::string* error)
{
    const int32_t resultado = LeeDirectorio(f, filtro, error);
    if (resultado != 0) {
        directorio.Libera();
        tablas.Libera();
    }
    return resultado;
}

int32_t FicheroCargaDinamica::LeeDirectorio(Fichero& f, const GEFiltroColor* filtro, std::string* error)
{
    directorio.Libera();
    tablas.Libera();
    const int32_t tamanoFlujo = f.Tamano();
    const uint64_t tamano = tamanoFlujo > 0 ? uint64_t(tamanoFlujo) : 0;
    uint8_t cabezaFichero[12];
    uint8_t yuv[TablasColorFondo::TAMANO_YUV];
    if (!VeA(f, 0, 12 + TAMANO_CABECERA + TablasColorFondo::TAMANO_YUV, tamano) || !LeeExacto(f, cabezaFichero, 12))
        return Falla(error, "the file is too short for a block file");
    if (U32(cabezaFichero) != kMagia) return Falla(error, "not a block file (no \"FCDE\")");
    version = U32(cabezaFichero + 4);
    if (version != VERSION_1 && version != VERSION_2) return Falla(error, "unknown block file version");
    if (U32(cabezaFichero + 8) != 1) return Falla(error, "the third word of a block file must be 1");
    if (!LeeExacto(f, cabecera, TAMANO_CABECERA) || !LeeExacto(f, yuv, sizeof(yuv)))
        return Falla(error, "short read in the header");
    if (!tablas.Crea(yuv, filtro)) return Falla(error, "no memory for the colour tables");

    uint8_t cuentas[8];
    const uint32_t offsetTabla = U32(cabecera + 32);
    if (!VeA(f, offsetTabla, 8, tamano) || !LeeExacto(f, cuentas, 8))
        return Falla(error, "the view table lies beyond the end of the file");
    const uint32_t vistas = U32(cuentas), niveles = U32(cuentas + 4);
    if (vistas == 0 || niveles == 0) return Falla(error, "the view table is empty");
    if (vistas > MAX_VISTAS || niveles > MAX_NIVELES)
        return Falla(error, "the view table has more than 8 views or 10 entries per view");
    std::vector<uint8_t> offsets(size_t(vistas) * niveles * 4);
    if (!LeeExacto(f, offsets.data(), int64_t(offsets.size()))) return Falla(error, "short read in the view table");
    if (!directorio.Crea(vistas, niveles)) return Falla(error, "no memory for the directory");

    for (uint32_t vf = 0; vf < vistas; ++vf) {
        // With five views the file stores the last one first.
        const uint32_t v = vistas == 5 ? (vf == 0 ? 4 : vf - 1) : vf;
        for (uint32_t e = 0; e < niveles; ++e) {
            const uint32_t offset = U32(offsets.data() + (size_t(vf) * niveles + e) * 4);
            if (LeeEntrada(f, version, offset, tamano, *directorio.GetNivel(v, e), error) != 0) return 1;
        }
    }
    return 0;
}

bool IsRutaDatosSegura(const char* ruta)
{
    // Beyond the rule for every name from data: no colon anywhere and no empty or "." component.
    if (!IsNombreDatosSeguro(ruta) || std::strchr(ruta, ':') != nullptr) return false;
    const char* parte = ruta;
    for (;;) {
        const size_t n = std::strcspn(parte, "\\/");
        if (n == 0 || (n == 1 && parte[0] == '.')) return false;
        if (parte[n] == '\0') return true;
        parte += n + 1;
    }
}
