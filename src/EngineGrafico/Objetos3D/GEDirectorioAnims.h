// The animation files of a mission, each loaded once and shared: the first request for a name
// loads the file from the 3D folder and keeps its data in a 16-bucket hash table; every later
// request for that name gets the same data, as it is or wrapped in a new player. A twin table
// keeps sprite animation sets, made empty on request.
//
// The hash reads the name's bytes as they are while names inside a bucket are compared without
// regard to case, so one name asked in two letter cases may be loaded twice. A file that fails
// to load keeps its entry (its data reports not loaded) and is not read again.
//
// Names become paths inside the data folder: a name that could leave it ("..", a root, a drive)
// or that does not fit the entry (35 characters) or the path (259) is refused.
#pragma once

#include "EngineGrafico/Objetos3D/GEConjuntoAnimSprites.h"
#include "base/CLista.h"

#include <cstdint>
#include <memory>
#include <vector>

class GEAnimacion3d;
class GEDatosAnimacion3d;

class GEDirectorioAnims {
public:
    static constexpr int32_t kNumCubetas = 16;
    static constexpr size_t kMaxNombre = 35;
    static constexpr size_t kMaxRuta = 259;

    // An entry of a bucket: the name as requested and the data it owns.
    struct Entrada3D {
        char nombre[kMaxNombre + 1] = {};
        std::unique_ptr<GEDatosAnimacion3d> datos;
        ~Entrada3D();
    };
    struct EntradaSprites {
        char nombre[kMaxNombre + 1] = {};
        std::unique_ptr<GEConjuntoAnimSprites> conjunto;
    };

    GEDirectorioAnims() = default;
    virtual ~GEDirectorioAnims();
    GEDirectorioAnims(const GEDirectorioAnims&) = delete;
    GEDirectorioAnims& operator=(const GEDirectorioAnims&) = delete;

    // Releases, stores both folders (a backslash appended when missing) and makes the bucket
    // lists. 1 when a folder is too long or a list cannot be made (not created then), else 0.
    int32_t Crea(const char* carpetaSprites, const char* carpeta3D);
    // Frees every entry with its data, and the lists.
    virtual void Libera();

    // The shared data of the file, loaded on the first request. Null when not created or for a
    // refused name.
    GEDatosAnimacion3d* CargaDatos(const char* nombre, bool calculaNormales);
    // A new player (the caller deletes it) bound to the shared data of the file; null when the
    // data cannot be had.
    GEAnimacion3d* CargaAnimacion(const char* nombre);
    // A new sprite-animation player (the caller deletes it) bound to the set of that name, made
    // empty on the first request.
    GEAnimacionSprites* CargaSprites(const char* nombre);

    // 0, or 1 for a folder too long to hold with its backslash (the old one is kept).
    int32_t SetCarpetaSprites(const char* carpeta);
    int32_t SetCarpeta3D(const char* carpeta);
    // Frees the entries of one bucket, keeping its list.
    void VaciaCubeta(int32_t i);
    void VaciaCubeta3D(int32_t i);

    // The bucket of a name.
    static int32_t Cubeta(const char* nombre);

    bool IsCreado() const { return creado != 0; }
    const char* GetCarpetaSprites() const { return carpetaSprites; }
    const char* GetCarpeta3D() const { return carpeta3D; }
    CLista<Entrada3D*>* GetCubeta3D(int32_t i) const { return i >= 0 && i < kNumCubetas ? cubetas3D[i] : nullptr; }
    CLista<EntradaSprites*>* GetCubetaSprites(int32_t i) const
    {
        return i >= 0 && i < kNumCubetas ? cubetasSprites[i] : nullptr;
    }
    // Entries that could not be linked into their bucket (an iterator was attached to it): still
    // owned, found by later requests and linked as soon as the bucket allows.
    size_t GetNumSinEnlazar() const { return sinEnlazar3D.size() + sinEnlazarSprites.size(); }

private:
    // Whether a name may be requested: safe inside the data folder and short enough.
    bool IsNombreValido(const char* nombre, const char* carpeta) const;
    Entrada3D* Busca3D(const char* nombre, int32_t cubeta);
    EntradaSprites* BuscaSprites(const char* nombre, int32_t cubeta);

    CLista<EntradaSprites*>* cubetasSprites[kNumCubetas] = {};
    CLista<Entrada3D*>* cubetas3D[kNumCubetas] = {};
    char carpetaSprites[kMaxRuta + 1] = {};
    char carpeta3D[kMaxRuta + 1] = {};
    uint8_t creado = 0;
    std::vector<std::unique_ptr<Entrada3D>> sinEnlazar3D;
    std::vector<std::unique_ptr<EntradaSprites>> sinEnlazarSprites;
};
