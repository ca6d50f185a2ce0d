#include "frontend/Menus/ModeloConfTeclado.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "data/Fichero.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"
#include "data/GrabaCargaFichero.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

namespace {

constexpr int32_t kMaxElemento = 165;

std::string Texto(const NodoDatos* nodo)
{
    char texto[128] = {};
    if (nodo != nullptr) nodo->ValorCadena(texto, sizeof texto);
    return texto;
}

bool Iguales(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first item of a list whose child 0 is the name.
const NodoDatos* BuscaItem(const NodoDatos* lista, const std::string& nombre)
{
    if (lista == nullptr || nombre.empty()) return nullptr;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* item = lista->GetHijoIndice(i);
        if (item != nullptr && Texto(item->GetHijoIndice(0)) == nombre) return item;
    }
    return nullptr;
}

char LetraDeMapeado(const NodoDatos* jvkeys, const std::string& comando)
{
    const NodoDatos* item = BuscaItem(jvkeys, comando);
    const NodoDatos* teclas = item != nullptr ? item->GetHijoIndice(1) : nullptr;
    const std::string tecla = Texto(teclas != nullptr ? teclas->GetHijoIndice(0) : nullptr);
    if (tecla.size() != 5 || tecla.compare(0, 4, "KEY_") != 0 || tecla[4] == '*') return 0;
    const char letra = static_cast<char>(std::toupper(static_cast<unsigned char>(tecla[4])));
    return letra >= 'A' && letra <= 'Z' ? letra : 0;
}

uint32_t MascaraPersonajes(const NodoDatos* lista)
{
    static constexpr struct {
        const char* nombre;
        uint32_t bits;
    } kTipos[] = {{"TODOS", ModeloConfTeclado::TODOS},
                  {"COMANDO", ModeloConfTeclado::COMANDO},
                  {"ARTIFICIERO", ModeloConfTeclado::ARTIFICIERO},
                  {"FRANCOTIRADOR", ModeloConfTeclado::FRANCOTIRADOR},
                  {"CONDUCTOR", ModeloConfTeclado::CONDUCTOR},
                  {"ESPIA", ModeloConfTeclado::ESPIA},
                  {"RATERO", ModeloConfTeclado::RATERO},
                  {"LANCHERO", ModeloConfTeclado::LANCHERO},
                  {"MIRELDA", ModeloConfTeclado::MIRELDA},
                  {"GRUPO", ModeloConfTeclado::GRUPO},
                  {"ALIADOS", ModeloConfTeclado::ALIADOS}};
    uint32_t mascara = 0;
    if (lista == nullptr) return 0;
    const int32_t n = lista->GetNumHijos();
    // A single word is a list of one.
    for (int32_t i = 0; i < (n > 0 ? n : 1); ++i) {
        const std::string nombre = Texto(n > 0 ? lista->GetHijoIndice(i) : lista);
        for (const auto& t : kTipos)
            if (Iguales(nombre, t.nombre)) mascara |= t.bits;
    }
    return mascara;
}

uint32_t IdAyuda(const std::string& texto)
{
    uint32_t id = 0;
    for (size_t i = 0; i < 4 && i < texto.size(); ++i)
        id |= static_cast<uint32_t>(static_cast<uint8_t>(texto[i])) << (24 - 8 * i);
    return id;
}

// A name the mapping file can hold as a word: letters, digits and underscores. Anything else
// would not read back, so a binding under such a name is left out of the written file.
bool IsNombrePlano(const std::string& nombre)
{
    if (nombre.empty()) return false;
    for (char c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '*') return false;
    return true;
}

// The second halves of keys shared with another button: never shown, counted or given letters.
bool IsMitadCompartida(int32_t elemento)
{
    static const int32_t kCompartidas[] = {
        GetIndiceElementoInterfaz("RIFLE_ASOMADO"), GetIndiceElementoInterfaz("CUCHILLO_LANZABLE"),
        GetIndiceElementoInterfaz("QUITAR_TRAJE_BUZO"), GetIndiceElementoInterfaz("QUITAR_VESTIDOMIRELDA")};
    for (int32_t e : kCompartidas)
        if (e != 0 && e == elemento) return true;
    return false;
}

}  // namespace

bool EntradaConfTecla::IsMostrada() const
{
    return imagen != nullptr && personajes != 0 && elemento >= 1 && elemento <= kMaxElemento &&
           !IsMitadCompartida(elemento);
}

bool CargadorLibreriasConfTeclado::Carga(const char* libreria, const char* imagen, EntradaConfTecla& entrada)
{
    std::string ruta = std::string("DATA\\INTERFAZ\\") + libreria;
    auto lib = std::make_unique<GELibreriaGrafica>();
    if (lib->Carga(ruta.c_str()) != 0) return false;
    GEImagen* encontrada = lib->BuscaImagen(imagen);
    if (encontrada == nullptr) return false;
    entrada.libreria = std::move(lib);
    entrada.imagen = encontrada;
    return true;
}

void ModeloConfTeclado::Vacia()
{
    entradas.clear();
    numGrupos = 0;
}

bool ModeloConfTeclado::Carga(bool porDefecto, CargadorImagenesConfTeclado& cargador)
{
    Vacia();
    if (g_GestorFicherosDatos == nullptr) return false;
    FicheroDatos* mapeado = porDefecto ? nullptr : g_GestorFicherosDatos->Carga(FICHERO_JUGADOR, nullptr);
    if (mapeado == nullptr) mapeado = g_GestorFicherosDatos->Carga(FICHERO_DEFECTO, nullptr);
    FicheroDatos* interfaz = g_GestorFicherosDatos->Carga(FICHERO_INTERFAZ, nullptr);
    FicheroDatos* grupos = g_GestorFicherosDatos->Carga(FICHERO_GRUPOS, nullptr);
    auto hijo = [](FicheroDatos* f, const char* tag) -> const NodoDatos* {
        const NodoDatos* raiz = f != nullptr ? f->GetRaiz() : nullptr;
        return raiz != nullptr ? raiz->GetHijo(tag) : nullptr;
    };
    const NodoDatos* jvkeys = hijo(mapeado, "MAPEADO_JVKEYS");
    const NodoDatos* botones = hijo(interfaz, "BOTONES");
    const NodoDatos* duenos = hijo(interfaz, "DUENOS");
    const NodoDatos* lista = hijo(grupos, "GRUPOS_TECLAS_ACCIONES");
    const bool completo = jvkeys && botones && duenos && lista;
    if (completo)
        CargaDeNodos(jvkeys, botones, duenos, lista, cargador);
    else
        std::fprintf(stderr, "Key configuration: the key mapping, the interface or the groups cannot be read\n");
    for (FicheroDatos* f : {mapeado, interfaz, grupos})
        if (f != nullptr) g_GestorFicherosDatos->LiberaFichero(f);
    return completo;
}

void ModeloConfTeclado::CargaDeNodos(const NodoDatos* jvkeys, const NodoDatos* botones, const NodoDatos* duenos,
                                     const NodoDatos* grupos, CargadorImagenesConfTeclado& cargador)
{
    Vacia();
    if (duenos == nullptr) return;
    size_t total = 0;
    for (int32_t d = 1; d <= 3; ++d) {
        const NodoDatos* lista = duenos->GetHijoIndice(d);
        if (lista != nullptr) total += static_cast<size_t>(lista->GetNumHijos());
    }
    entradas.reserve(total);
    for (int32_t d = 1; d <= 3; ++d) {
        const NodoDatos* lista = duenos->GetHijoIndice(d);
        const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
        for (int32_t i = 0; i < n; ++i) {
            entradas.emplace_back();
            EntradaConfTecla& e = entradas.back();
            const NodoDatos* boton = lista->GetHijoIndice(i);
            const NodoDatos* def = boton != nullptr ? boton->GetHijoIndice(1) : nullptr;
            if (def == nullptr) continue;
            e.comando = Texto(def->GetHijo("JVKEY"));
            e.letra = LetraDeMapeado(jvkeys, e.comando);
            const NodoDatos* grupo = BuscaItem(grupos, e.comando);
            if (grupo != nullptr) {
                const int32_t g = grupo->GetHijoIndice(1) != nullptr ? grupo->GetHijoIndice(1)->ValorInt() : -1;
                if (g >= 0 && g <= MAX_GRUPO)
                    e.grupo = g;
                else
                    std::fprintf(stderr, "Key configuration: GRUPOSACCIONES.MSB: the group %d of %s is refused\n", g,
                                 e.comando.c_str());
            }
            const std::string bmps = Texto(def->GetHijo("BMPS"));
            if (bmps.empty()) continue;
            for (int32_t b = 0; botones != nullptr && b < botones->GetNumHijos(); ++b) {
                const NodoDatos* set = botones->GetHijoIndice(b);
                const NodoDatos* info = set != nullptr ? set->GetHijo("INFOBOTON") : nullptr;
                if (info == nullptr || Texto(info->GetHijoIndice(0)) != bmps) continue;
                const NodoDatos* estados = info->GetHijoIndice(1);
                const NodoDatos* estado = estados != nullptr ? estados->GetHijoIndice(0) : nullptr;
                const std::string imagen = Texto(estado != nullptr ? estado->GetHijoIndice(0) : nullptr);
                const std::string libreria = Texto(set->GetHijo("LIBRERIA"));
                if (!libreria.empty() && !IsNombreDatosSeguro(libreria.c_str())) {
                    std::fprintf(stderr,
                                 "Key configuration: the library \"%s\" is refused (outside DATA\\INTERFAZ\\)\n",
                                 libreria.c_str());
                } else if (!imagen.empty() && !libreria.empty()) {
                    cargador.Carga(libreria.c_str(), imagen.c_str(), e);
                }
                break;
            }
            e.elemento = GetIndiceElementoInterfaz(Texto(def->GetHijo("ELEM")).c_str());
            e.ayuda = IdAyuda(Texto(def->GetHijo("HTIP")));
            e.personajes = MascaraPersonajes(def->GetHijo("BRANDOLAR"));
        }
    }
    for (const EntradaConfTecla& e : entradas)
        if (e.grupo + 1 > numGrupos) numGrupos = e.grupo + 1;
    for (EntradaConfTecla& e : entradas)
        if (e.grupo < 0) e.grupo = numGrupos++;
}

bool ModeloConfTeclado::IsGrupoMostrado(int32_t grupo) const
{
    for (const EntradaConfTecla& e : entradas)
        if (e.grupo == grupo && e.IsMostrada()) return true;
    return false;
}

char ModeloConfTeclado::GetLetraGrupo(int32_t grupo) const
{
    for (const EntradaConfTecla& e : entradas)
        if (e.grupo == grupo && e.letra != 0) return e.letra;
    return 0;
}

bool ModeloConfTeclado::IsLetraUsada(char letra) const { return GetGrupoConLetra(letra, -1) >= 0; }

int32_t ModeloConfTeclado::GetGrupoConLetra(char letra, int32_t excepto) const
{
    for (const EntradaConfTecla& e : entradas)
        if (e.IsMostrada() && e.letra == letra && e.grupo != excepto) return e.grupo;
    return -1;
}

ModeloConfTeclado::Resultado ModeloConfTeclado::EligeLetra(int32_t grupo, char letra)
{
    if (letra < 'A' || letra > 'Z') return NO_LETRA;
    if (GetLetraGrupo(grupo) == letra) return SIN_CAMBIO;
    if (GetGrupoConLetra(letra, grupo) >= 0) return OCUPADA;
    for (EntradaConfTecla& e : entradas)
        if (e.grupo == grupo) e.letra = letra;
    return ASIGNADA;
}

void ModeloConfTeclado::Intercambia(int32_t grupo, char letra)
{
    const int32_t otro = GetGrupoConLetra(letra, grupo);
    const char antigua = GetLetraGrupo(grupo);
    if (otro >= 0)
        for (EntradaConfTecla& e : entradas)
            if (e.grupo == otro) e.letra = antigua;
    for (EntradaConfTecla& e : entradas)
        if (e.grupo == grupo) e.letra = letra;
}

std::string ModeloConfTeclado::TextoMapeado(const NodoDatos* defecto)
{
    std::string texto = "[\n";
    const NodoDatos* rangos = defecto != nullptr ? defecto->GetHijo("RANGOS_JOYSTICK") : nullptr;
    int32_t r[3] = {};
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* v = rangos != nullptr ? rangos->GetHijoIndice(i) : nullptr;
        r[i] = v != nullptr ? v->ValorInt() : 0;
    }
    char linea[256];
    std::snprintf(linea, sizeof linea, "  .RANGOS_JOYSTICK ( %d %d %d )\n", r[0], r[1], r[2]);
    texto += linea;
    texto += "  .MAPEADO_JVKEYS \n  (\n";
    for (EntradaConfTecla& e : entradas) e.escrita = false;
    auto escribe = [&texto](const std::string& comando, const std::string& teclas) {
        texto += "    ( " + comando + " ( " + teclas + ") )\n";
    };
    const NodoDatos* jvkeys = defecto != nullptr ? defecto->GetHijo("MAPEADO_JVKEYS") : nullptr;
    for (int32_t i = 0; jvkeys != nullptr && i < jvkeys->GetNumHijos(); ++i) {
        const NodoDatos* item = jvkeys->GetHijoIndice(i);
        const std::string comando = Texto(item != nullptr ? item->GetHijoIndice(0) : nullptr);
        if (!IsNombrePlano(comando)) continue;
        EntradaConfTecla* mostrada = nullptr;
        for (EntradaConfTecla& e : entradas)
            if (e.IsMostrada() && e.comando == comando) {
                mostrada = &e;
                break;
            }
        if (mostrada != nullptr) {
            for (EntradaConfTecla& e : entradas)
                if (e.comando == comando) e.escrita = true;
            if (mostrada->letra != 0) escribe(comando, std::string("KEY_") + mostrada->letra + " ");
            continue;
        }
        const NodoDatos* teclas = item->GetHijoIndice(1);
        std::string lista;
        bool plana = teclas != nullptr && teclas->GetNumHijos() > 0;
        for (int32_t k = 0; plana && k < teclas->GetNumHijos(); ++k) {
            const std::string tecla = Texto(teclas->GetHijoIndice(k));
            plana = IsNombrePlano(tecla);
            lista += tecla + " ";
        }
        if (plana) escribe(comando, lista);
    }
    for (EntradaConfTecla& e : entradas) {
        if (!e.IsMostrada() || e.escrita || e.letra == 0 || !IsNombrePlano(e.comando)) continue;
        escribe(e.comando, std::string("KEY_") + e.letra + " ");
        for (EntradaConfTecla& otra : entradas)
            if (otra.comando == e.comando) otra.escrita = true;
    }
    texto += "\n  )";
    texto += "\n]";
    return texto;
}

int32_t ModeloConfTeclado::Graba(SistemaFicheros& sistema)
{
    std::string texto;
    if (g_GestorFicherosDatos != nullptr) {
        FicheroDatos* defecto = g_GestorFicherosDatos->Carga(FICHERO_DEFECTO, nullptr);
        texto = TextoMapeado(defecto != nullptr ? defecto->GetRaiz() : nullptr);
        if (defecto != nullptr) g_GestorFicherosDatos->LiberaFichero(defecto);
    } else {
        texto = TextoMapeado(nullptr);
    }
    const int32_t r = GrabaFicheroSeguro(sistema, FICHERO_JUGADOR, [&texto](Fichero* f) {
        const int32_t n = static_cast<int32_t>(texto.size());
        return f->Escribe(texto.data(), n) == n ? 0 : 1;
    });
    if (r != 0) std::fprintf(stderr, "Key configuration: %s cannot be written\n", FICHERO_JUGADOR);
    return r;
}
