#include "Juego/Comun/TablaNombres.h"

#include <cstring>

#include "base/CompararTextos.h"

namespace {

// The first `kTam` characters at most of the name, its letters folded as the world's own name
// comparison folds them (`IgualesSinMayusculas`: ASCII only, whatever the locale).
template <int32_t kTam>
std::string EnMayusculas(const char* nombre)
{
    std::string s(nombre, strnlen(nombre, kTam));
    for (char& c : s) c = MayusculaAscii(c);
    return s;
}

}  // namespace

template <typename T>
int32_t TablaNombres<T>::Inicializa(int32_t capacidad)
{
    Libera();
    if (capacidad < 0 || capacidad > kCapacidadMaxima) return 1;
    entradas.assign(static_cast<size_t>(capacidad), Entrada{});
    cuenta = 0;
    construida = true;
    return 0;
}

template <typename T>
bool TablaNombres<T>::Registra(T* objeto, const char* nombre)
{
    if (!IsConHueco()) return false;
    Entrada& e = entradas[static_cast<size_t>(cuenta++)];
    e.objeto = objeto;
    std::memset(e.nombre, 0, kTamNombre);
    if (nombre != nullptr)
        for (int i = 0; i < kTamNombre - 1 && nombre[i] != '\0'; ++i) e.nombre[i] = nombre[i];
    indice[e.nombre] = cuenta - 1;
    indiceSinMayusculas.emplace(EnMayusculas<kTamNombre>(e.nombre), cuenta - 1);
    return true;
}

template <typename T>
T* TablaNombres<T>::Busca(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    // The entries not yet filled come last and carry the empty name.
    if (nombre[0] == '\0' && cuenta < GetCapacidad()) return nullptr;
    // Stored names are at most kTamNombre - 1 characters: a longer one matches none.
    const auto it = indice.find(std::string(nombre, strnlen(nombre, kTamNombre)));
    return it == indice.end() ? nullptr : entradas[static_cast<size_t>(it->second)].objeto;
}

template <typename T>
T* TablaNombres<T>::BuscaSinMayusculas(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    if (T* exacto = Busca(nombre)) return exacto;
    if (nombre[0] == '\0') return nullptr;
    const auto it = indiceSinMayusculas.find(EnMayusculas<kTamNombre>(nombre));
    return it == indiceSinMayusculas.end() ? nullptr : entradas[static_cast<size_t>(it->second)].objeto;
}

template <typename T>
const typename TablaNombres<T>::Entrada* TablaNombres<T>::GetEntrada(int32_t indice) const
{
    if (indice < 0 || indice >= GetCapacidad()) return nullptr;
    return &entradas[static_cast<size_t>(indice)];
}

template <typename T>
void TablaNombres<T>::Libera()
{
    entradas = {};
    indice = {};
    indiceSinMayusculas = {};
    cuenta = 0;
    construida = false;
}

template class TablaNombres<Bicho>;
template class TablaNombres<Ente>;

Bicho* TablaNombresBichos::Anade(const char* nombre)
{
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    if (!IsConHueco() || mundo == nullptr) return nullptr;
    Bicho* b = mundo->CreaBicho();
    if (b == nullptr || !Registra(b, nombre)) return nullptr;
    return b;
}

Ente* TablaNombresEntes::Anade(const char* nombre, const char* clase)
{
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    if (!IsConHueco() || mundo == nullptr || clase == nullptr) return nullptr;
    Ente* e = mundo->CreaEntePorNombre(clase);
    if (e == nullptr || !Registra(e, nombre)) return nullptr;
    return e;
}
