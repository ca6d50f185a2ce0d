#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GETextura.h"
#include "data/NombreDatos.h"

#include <cstring>
#include <new>

namespace {

// Copies a folder and appends a backslash when its last character is not one. False when it
// does not fit (nothing written).
bool CopiaCarpeta(char* destino, const char* carpeta)
{
    if (carpeta == nullptr) carpeta = "";
    const size_t n = std::strlen(carpeta);
    const bool barra = n > 0 && carpeta[n - 1] == '\\';
    if (n + (barra ? 0 : 1) > GEDirectorioAnims::kMaxRuta) return false;
    std::memcpy(destino, carpeta, n);
    size_t fin = n;
    if (!barra) destino[fin++] = '\\';
    destino[fin] = 0;
    return true;
}

template <class Entrada>
void VaciaLista(CLista<Entrada*>* lista)
{
    if (lista == nullptr) return;
    for (NodoAnillo* nodo = lista->GetPrimero(); nodo != lista->GetCabeza(); nodo = nodo->siguiente)
        delete CLista<Entrada*>::Valor(nodo);
    lista->Vacia();
}

// The first entry of a list whose name equals the name without regard to ASCII letter case,
// walked without attaching an iterator.
template <class Entrada>
Entrada* BuscaEnLista(CLista<Entrada*>* lista, const char* nombre)
{
    if (lista == nullptr) return nullptr;
    for (NodoAnillo* nodo = lista->GetPrimero(); nodo != lista->GetCabeza(); nodo = nodo->siguiente) {
        Entrada* e = CLista<Entrada*>::Valor(nodo);
        if (NombresIgualesSinCaso(e->nombre, nombre, GEDirectorioAnims::kMaxNombre + 1)) return e;
    }
    return nullptr;
}

// An entry kept apart because its list refused it: found like a linked one, and linked as soon
// as the list takes it.
template <class Entrada>
Entrada* BuscaSinEnlazar(std::vector<std::unique_ptr<Entrada>>& apartadas, CLista<Entrada*>* lista, const char* nombre)
{
    for (size_t i = 0; i < apartadas.size(); ++i) {
        if (!NombresIgualesSinCaso(apartadas[i]->nombre, nombre, GEDirectorioAnims::kMaxNombre + 1)) continue;
        Entrada* e = apartadas[i].get();
        if (lista != nullptr && lista->Anade(e)) {
            apartadas[i].release();
            apartadas.erase(apartadas.begin() + std::ptrdiff_t(i));
        }
        return e;
    }
    return nullptr;
}

// Frees the entries kept apart that belong to bucket i: an emptied bucket forgets them too.
template <class Entrada>
void QuitaApartadas(std::vector<std::unique_ptr<Entrada>>& apartadas, int32_t i)
{
    std::erase_if(apartadas,
                  [i](const std::unique_ptr<Entrada>& e) { return GEDirectorioAnims::Cubeta(e->nombre) == i; });
}

// Appends an entry to its bucket, or keeps it apart (owned) when the bucket refuses it.
template <class Entrada>
Entrada* Guarda(std::unique_ptr<Entrada> e, CLista<Entrada*>* lista, std::vector<std::unique_ptr<Entrada>>& apartadas)
{
    Entrada* p = e.get();
    if (lista != nullptr && lista->Anade(p)) {
        e.release();
        return p;
    }
    try {
        apartadas.push_back(std::move(e));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return p;
}

}  // namespace

GEDirectorioAnims::Entrada3D::~Entrada3D()
{
    if (datos != nullptr) datos->Libera();
}

GEDirectorioAnims::~GEDirectorioAnims() { GEDirectorioAnims::Libera(); }

int32_t GEDirectorioAnims::Cubeta(const char* nombre)
{
    uint32_t h = 0;
    const auto* b = reinterpret_cast<const uint8_t*>(nombre);
    size_t i = 0;
    for (; b[i] != 0 && b[i + 1] != 0; i += 2) {
        h += b[i];
        h ^= b[i + 1];
    }
    if (b[i] != 0) h += b[i];
    h &= 0xFF;
    return int32_t(((h >> 4) ^ h) & 15u);
}

int32_t GEDirectorioAnims::Crea(const char* sprites, const char* tresD)
{
    Libera();
    if (!CopiaCarpeta(carpetaSprites, sprites) || !CopiaCarpeta(carpeta3D, tresD)) return 1;
    for (int32_t i = 0; i < kNumCubetas; ++i) {
        cubetasSprites[i] = new (std::nothrow) CLista<EntradaSprites*>;
        if (cubetasSprites[i] == nullptr) return 1;
        cubetas3D[i] = new (std::nothrow) CLista<Entrada3D*>;
        if (cubetas3D[i] == nullptr) return 1;
    }
    creado = 1;
    return 0;
}

void GEDirectorioAnims::Libera()
{
    // Whatever lists a failed creation left are freed too.
    for (int32_t i = 0; i < kNumCubetas; ++i) {
        VaciaLista(cubetasSprites[i]);
        VaciaLista(cubetas3D[i]);
        delete cubetasSprites[i];
        delete cubetas3D[i];
        cubetasSprites[i] = nullptr;
        cubetas3D[i] = nullptr;
    }
    sinEnlazar3D.clear();
    sinEnlazarSprites.clear();
    creado = 0;
}

int32_t GEDirectorioAnims::SetCarpetaSprites(const char* carpeta)
{
    char copia[kMaxRuta + 1];
    if (!CopiaCarpeta(copia, carpeta)) return 1;
    std::memcpy(carpetaSprites, copia, sizeof copia);
    return 0;
}

int32_t GEDirectorioAnims::SetCarpeta3D(const char* carpeta)
{
    char copia[kMaxRuta + 1];
    if (!CopiaCarpeta(copia, carpeta)) return 1;
    std::memcpy(carpeta3D, copia, sizeof copia);
    return 0;
}

void GEDirectorioAnims::VaciaCubeta(int32_t i)
{
    if (i < 0 || i >= kNumCubetas) return;
    VaciaLista(cubetasSprites[i]);
    QuitaApartadas(sinEnlazarSprites, i);
}

void GEDirectorioAnims::VaciaCubeta3D(int32_t i)
{
    if (i < 0 || i >= kNumCubetas) return;
    VaciaLista(cubetas3D[i]);
    QuitaApartadas(sinEnlazar3D, i);
}

bool GEDirectorioAnims::IsNombreValido(const char* nombre, const char* carpeta) const
{
    if (nombre == nullptr || nombre[0] == 0 || !IsNombreDatosSeguro(nombre)) return false;
    const size_t n = std::strlen(nombre);
    return n <= kMaxNombre && std::strlen(carpeta) + n <= kMaxRuta;
}

GEDirectorioAnims::Entrada3D* GEDirectorioAnims::Busca3D(const char* nombre, int32_t cubeta)
{
    if (Entrada3D* e = BuscaEnLista(cubetas3D[cubeta], nombre)) return e;
    return BuscaSinEnlazar(sinEnlazar3D, cubetas3D[cubeta], nombre);
}

GEDirectorioAnims::EntradaSprites* GEDirectorioAnims::BuscaSprites(const char* nombre, int32_t cubeta)
{
    if (EntradaSprites* e = BuscaEnLista(cubetasSprites[cubeta], nombre)) return e;
    return BuscaSinEnlazar(sinEnlazarSprites, cubetasSprites[cubeta], nombre);
}

GEDatosAnimacion3d* GEDirectorioAnims::CargaDatos(const char* nombre, bool calculaNormales)
{
    if (!creado || !IsNombreValido(nombre, carpeta3D)) return nullptr;
    const int32_t cubeta = Cubeta(nombre);
    if (Entrada3D* e = Busca3D(nombre, cubeta)) return e->datos.get();

    std::unique_ptr<Entrada3D> e(new (std::nothrow) Entrada3D);
    if (e == nullptr) return nullptr;
    std::memcpy(e->nombre, nombre, std::strlen(nombre) + 1);
    e->datos.reset(new (std::nothrow) GEDatosAnimacion3d);
    if (e->datos == nullptr) return nullptr;
    char ruta[kMaxRuta + 1];
    std::memcpy(ruta, carpeta3D, std::strlen(carpeta3D));
    std::memcpy(ruta + std::strlen(carpeta3D), nombre, std::strlen(nombre) + 1);
    // A file that fails to load keeps its entry: its data reports not loaded.
    e->datos->Carga(ruta, calculaNormales);
    GEDatosAnimacion3d* datos = e->datos.get();
    return Guarda(std::move(e), cubetas3D[cubeta], sinEnlazar3D) != nullptr ? datos : nullptr;
}

GEAnimacion3d* GEDirectorioAnims::CargaAnimacion(const char* nombre)
{
    GEDatosAnimacion3d* datos = CargaDatos(nombre, false);
    if (datos == nullptr) return nullptr;
    GEAnimacion3d* jugador = new (std::nothrow) GEAnimacion3d;
    if (jugador != nullptr) jugador->SetDatos(datos);
    return jugador;
}

GEAnimacionSprites* GEDirectorioAnims::CargaSprites(const char* nombre)
{
    if (!creado || !IsNombreValido(nombre, carpetaSprites)) return nullptr;
    const int32_t cubeta = Cubeta(nombre);
    EntradaSprites* e = BuscaSprites(nombre, cubeta);
    if (e == nullptr) {
        std::unique_ptr<EntradaSprites> nueva(new (std::nothrow) EntradaSprites);
        if (nueva == nullptr) return nullptr;
        std::memcpy(nueva->nombre, nombre, std::strlen(nombre) + 1);
        nueva->conjunto.reset(new (std::nothrow) GEConjuntoAnimSprites);
        if (nueva->conjunto == nullptr || nueva->conjunto->Crea() != 0) return nullptr;
        e = Guarda(std::move(nueva), cubetasSprites[cubeta], sinEnlazarSprites);
        if (e == nullptr) return nullptr;
    }
    GEAnimacionSprites* jugador = new (std::nothrow) GEAnimacionSprites;
    if (jugador != nullptr) jugador->SetConjunto(e->conjunto.get());
    return jugador;
}
