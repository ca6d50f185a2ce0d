#include "Juego/Mision/ListaMisiones.h"

#include <cstring>
#include <string>

#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/NodoBinario.h"
#include "data/NodoDatos.h"
#include "data/NodosTexto.h"
#include "data/NombreDatos.h"
#include "data/TablaTextos.h"
#include "platform/Plataforma.h"

namespace {

ListaMisiones* s_listaMisiones = nullptr;

constexpr const char* kClaves[3] = {"CLAVE_FACIL", "CLAVE_NORMAL", "CLAVE_DIFICIL"};

void Avisa(const std::string& texto) { plataforma::SalidaDepuracion(("missions: " + texto + "\n").c_str()); }

// The text of a member, or null when the member is missing or holds no text.
const char* Texto(const NodoDatos* nodo, const char* tag)
{
    const NodoDatos* hijo = nodo != nullptr ? nodo->GetHijo(tag) : nullptr;
    return hijo != nullptr ? hijo->ValorTexto() : nullptr;
}

// A name that becomes part of a path under the data folder: refused when it is too long or would
// leave the folder.
bool NombreAceptable(const char* nombre, size_t maximo, const std::string& donde)
{
    if (std::strlen(nombre) > maximo) {
        Avisa(donde + ": the name \"" + std::string(nombre, 40) + "...\" is longer than " + std::to_string(maximo) +
              " characters; refused");
        return false;
    }
    if (!IsNombreDatosSeguro(nombre)) {
        Avisa(donde + ": the name \"" + nombre + "\" leaves the data folder; refused");
        return false;
    }
    return true;
}

}  // namespace

std::vector<const NodoDatos*> HijosListaDatos(const NodoDatos* raiz)
{
    std::vector<const NodoDatos*> hijos;
    if (raiz == nullptr) return hijos;
    if (const int32_t n = raiz->GetNumHijos(); n > 0) {
        for (int32_t i = 0; i < n; ++i) hijos.push_back(raiz->GetHijoIndice(i));
        return hijos;
    }
    if (const auto* bloque = dynamic_cast<const NodoBloque*>(raiz)) {
        for (const NodoBloque::Miembro& miembro : bloque->GetMiembros()) hijos.push_back(miembro.nodo);
        return hijos;
    }
    if (const auto* binario = dynamic_cast<const NodoBinarioBloque*>(raiz)) {
        const FicheroDatos* fichero =
            g_GestorFicherosDatos != nullptr ? g_GestorFicherosDatos->BuscaFicheroDeNodo(binario) : nullptr;
        if (fichero == nullptr) return hijos;
        const uint32_t n = fichero->GetNumMiembros(binario->GetValor());
        for (uint32_t i = 0; i < n; ++i)
            if (const MiembroBinario* miembro = fichero->GetMiembro(binario->GetValor(), i))
                hijos.push_back(fichero->GetNodo(miembro->nodo));
    }
    return hijos;
}

ListaMisiones* GetListaMisiones() { return s_listaMisiones; }
void PonListaMisiones(ListaMisiones* lista) { s_listaMisiones = lista; }

bool ListaMisiones::Carga(const char* extraMision)
{
    Descarga();
    int32_t resultado = LeeFichero(kFichero);
    if (extraMision != nullptr && extraMision[0] != '\0') resultado = LeeFichero(extraMision);
    if (resultado != 0) {
        Descarga();
        return true;
    }
    cargado = true;
    return false;
}

int32_t ListaMisiones::LeeFichero(const char* nombre)
{
    if (nombre == nullptr || !NombreAceptable(nombre, LONGITUD_NOMBRE, "list file")) return 1;
    const std::string ruta = std::string(kCarpeta) + nombre;
    if (g_GestorFicherosDatos == nullptr) return 0;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(ruta.c_str(), nullptr);
    if (fichero == nullptr) return 0;
    const int32_t resultado = LeeRaiz(fichero->GetRaiz(), ruta.c_str());
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return resultado;
}

int32_t ListaMisiones::LeeRaiz(const NodoDatos* raiz, const char* nombreFichero)
{
    int32_t resultado = 0;
    int32_t posicion = 0;
    for (const NodoDatos* hijo : HijosListaDatos(raiz)) {
        EntradaMision entrada;
        if (LeeEntrada(hijo, nombreFichero, posicion++, entrada)) {
            entradas.push_back(std::move(entrada));
            resultado = 0;
        } else {
            resultado = 1;
        }
    }
    return resultado;
}

bool ListaMisiones::LeeEntrada(const NodoDatos* nodo, const char* nombreFichero, int32_t posicion,
                               EntradaMision& entrada)
{
    const std::string donde = std::string(nombreFichero ? nombreFichero : "") + ": entry " + std::to_string(posicion);
    const char* mis = Texto(nodo, "MIS");
    if (mis == nullptr) {
        Avisa(donde + " has no MIS; skipped");
        return false;
    }
    const char* dir = Texto(nodo, "DIR");
    if (dir == nullptr) dir = mis;
    if (!NombreAceptable(mis, LONGITUD_NOMBRE, donde + " MIS") ||
        !NombreAceptable(dir, LONGITUD_NOMBRE, donde + " DIR"))
        return false;
    entrada.ficheroMision = mis;
    entrada.carpeta = dir;

    if (const char* progreso = Texto(nodo, "FICHERO_PROGRESO");
        progreso != nullptr && NombreAceptable(progreso, LONGITUD_NOMBRE, donde + " FICHERO_PROGRESO"))
        entrada.ficheroProgreso = progreso;

    if (const char* titulo = Texto(nodo, "HTIT")) {
        char id[5] = {};
        std::strncpy(id, titulo, 4);
        entrada.idTitulo = TablaTextos::Identificador(id);
    }
    entrada.titulo = g_TablaTextos != nullptr ? g_TablaTextos->GetTexto(entrada.idTitulo) : nullptr;

    if (const char* rolling = Texto(nodo, "ROLLING");
        rolling != nullptr && NombreAceptable(rolling, LONGITUD_ROLLING, donde + " ROLLING"))
        entrada.ficheroRolling = rolling;

    if (const NodoDatos* aliados = nodo->GetHijo("ALIADOS")) {
        for (int32_t i = 0; i < aliados->GetNumHijos(); ++i) {
            std::array<char, 32> nombre{};
            if (const NodoDatos* aliado = aliados->GetHijoIndice(i); aliado != nullptr && aliado->ValorTexto())
                std::strncpy(nombre.data(), aliado->ValorTexto(), EntradaMision::LONGITUD_ALIADO);
            entrada.aliados.push_back(nombre);
        }
    }
    entrada.numAliados = static_cast<int32_t>(entrada.aliados.size());

    if (const char* depende = Texto(nodo, "DEPENDE_DE"); depende != nullptr && depende[0] != '\0')
        entrada.depende = depende;
    entrada.conceptosPuntua = nodo->GetInt("CONCEPTOS_PUNTUA", 0);
    entrada.tipoMision = LeeTipoMision(nodo);
    for (int32_t d = 0; d < 3; ++d)
        if (const char* clave = Texto(nodo, kClaves[d]))
            entrada.claves[size_t(d)] = std::string(clave, LongitudTextoHasta(clave, EntradaMision::LONGITUD_CLAVE));
    return true;
}

void ListaMisiones::Descarga()
{
    entradas.clear();
    cargado = false;
}

const EntradaMision* ListaMisiones::GetMision(int32_t indice) const
{
    return indice >= 0 && indice < GetNumMisiones() ? &entradas[size_t(indice)] : nullptr;
}

int32_t ListaMisiones::BuscaMision(const char* fichero, const char* carpeta) const
{
    for (int32_t i = 0; i < GetNumMisiones(); ++i) {
        const EntradaMision& e = entradas[size_t(i)];
        if (IgualesSinMayusculas(e.ficheroMision.c_str(), fichero) && IgualesSinMayusculas(e.carpeta.c_str(), carpeta))
            return i;
    }
    return -1;
}

int32_t ListaMisiones::BuscaPorFichero(const char* fichero) const
{
    for (int32_t i = 0; i < GetNumMisiones(); ++i)
        if (IgualesSinMayusculas(entradas[size_t(i)].ficheroMision.c_str(), fichero)) return i;
    return -1;
}

const char* ListaMisiones::GetRolling(const char* carpeta, const char* fichero) const
{
    const EntradaMision* e = GetMision(BuscaMision(fichero, carpeta));
    return e != nullptr && e->ficheroRolling ? e->ficheroRolling->c_str() : nullptr;
}

int32_t ListaMisiones::SiguientePrincipal(int32_t indice) const
{
    if (const EntradaMision* e = GetMision(indice); e != nullptr && e->depende) {
        indice = BuscaPorFichero(e->depende->c_str());
        if (indice == -1) return -1;
    }
    for (int32_t i = indice + 1; i < GetNumMisiones(); ++i)
        if (!entradas[size_t(i)].depende) return i;
    return -1;
}

int32_t ListaMisiones::PrimeraDependiente(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    if (e == nullptr) return -1;
    for (int32_t i = 0; i < GetNumMisiones(); ++i) {
        const EntradaMision& otra = entradas[size_t(i)];
        if (otra.depende && IgualesSinMayusculas(otra.depende->c_str(), e->ficheroMision.c_str())) return i;
    }
    return -1;
}

bool ListaMisiones::IsDependiente(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    return e != nullptr && e->depende.has_value();
}

bool ListaMisiones::IsPrincipal(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    return e != nullptr && e->tipoMision == TIPO_PRINCIPAL;
}

bool ListaMisiones::IsChichinabo(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    return e != nullptr && e->tipoMision == TIPO_CHICHINABO;
}

bool ListaMisiones::IsTutorial(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    return e != nullptr && e->tipoMision == TIPO_TUTORIAL;
}

int32_t ListaMisiones::GetConceptosPuntua(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    return e != nullptr ? e->conceptosPuntua : 0;
}

int32_t ListaMisiones::LeeTipoMision(const NodoDatos* nodo)
{
    const char* tipo = Texto(nodo, "TIPO_MISION");
    if (tipo == nullptr) return TIPO_PRINCIPAL;
    if (std::strcmp(tipo, "CHICHINABO") == 0) return TIPO_CHICHINABO;
    if (std::strcmp(tipo, "TUTORIAL") == 0) return TIPO_TUTORIAL;
    return TIPO_PRINCIPAL;
}

int32_t ListaMisiones::BuscaPorClave(const char* clave) const
{
    if (clave == nullptr || clave[0] == '\0') return -1;
    for (int32_t i = 0; i < GetNumMisiones(); ++i)
        for (const std::string& propia : entradas[size_t(i)].claves)
            if (IgualesSinMayusculas(propia.c_str(), clave)) return i;
    return -1;
}

const char* ListaMisiones::GetClave(int32_t indice, int32_t dificultad) const
{
    const EntradaMision* e = GetMision(indice);
    if (e == nullptr || dificultad < 0 || dificultad > 2) return nullptr;
    return e->claves[size_t(dificultad)].c_str();
}

int32_t ListaMisiones::GetIndiceProgreso(int32_t indice) const
{
    const EntradaMision* e = GetMision(indice);
    if (e == nullptr) return -1;
    if (e->depende) {
        const int32_t origen = BuscaPorFichero(e->depende->c_str());
        if (origen != -1) return origen;
    }
    return indice;
}
