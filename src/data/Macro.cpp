#include "data/Macro.h"

#include "data/Dificultad.h"
#include "data/GestorFicherosDatos.h"
#include "data/LexicoDatos.h"
#include "data/NodoDatos.h"
#include "data/NombreDatos.h"

#include <cstring>

namespace {

constexpr size_t LONGITUD_PALABRA_CABECERA = 256;
constexpr size_t LONGITUD_DEFECTO = 1024;

const char* const MENSAJE_PARAMETRO = "El parametro de la macro no tiene valor o se produjo un error al leerlo";

bool IsBlanco(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool IsFinNombreCuerpo(char c) { return c == '\0' || IsBlanco(c) || c == '*'; }

// A macro's name becomes part of a file name: it must stay one plain name inside the folder.
bool IsNombreMacroSeguro(const char* nombre)
{
    // Stricter than other names from data: no folder, no colon and no ".." anywhere.
    if (!IsNombreDatosSeguro(nombre) || std::strlen(nombre) > 200) return false;
    return std::strpbrk(nombre, "\\/:") == nullptr && std::strstr(nombre, "..") == nullptr;
}

// The alternative of a difficulty list: written normal, easy, hard.
int32_t ElementoDeDificultad(int32_t dificultad)
{
    switch (dificultad) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 2;
    default: return -1;
    }
}

}  // namespace

bool IgualSinCasoAscii(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

const LlamadaMacro::Argumento* LlamadaMacro::BuscaArgumento(const std::string& buscado) const
{
    for (const auto& argumento : argumentos)
        if (IgualSinCasoAscii(argumento.nombre, buscado)) return &argumento;
    return nullptr;
}

int32_t LlamadaMacro::Lee(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros)
{
    leida = false;
    argumentos.clear();
    if (lexico.LeeToken() != TOKEN_MACRO) {
        error.Pon("No he encontrado 'MACRO'", lexico);
        return 1;
    }
    if (lexico.LeeToken() != TOKEN_VALOR) {
        error.Pon("No he encontrado el nombre de fichero del la macro", lexico);
        return 1;
    }
    nombre = lexico.GetTextoToken();
    for (;;) {
        const TipoToken siguiente = lexico.MiraToken();
        if (siguiente == TOKEN_FIN_MACRO || siguiente == TOKEN_FIN || siguiente == TOKEN_ERROR) break;
        if (!LeeArgumento(lexico, error, macros)) return 1;
    }
    if (lexico.LeeToken() != TOKEN_FIN_MACRO) {
        error.Pon("No he encontrado 'ENDMACRO'", lexico);
        return 1;
    }
    leida = true;
    return 0;
}

bool LlamadaMacro::LeeArgumento(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros)
{
    if (lexico.LeeToken() != TOKEN_VALOR) {
        error.Pon("Buscaba un nombre de parametro y no lo encontre", lexico);
        return false;
    }
    Argumento argumento;
    argumento.nombre = lexico.GetTextoToken();
    const size_t menor = argumento.nombre.find('<');
    const bool esDificultad = menor != std::string::npos;
    if (esDificultad) argumento.nombre.resize(menor);

    // The text comes straight from the characters: a bracketed group, or up to the next blank.
    const char* texto = lexico.GetTexto();
    size_t inicio = lexico.GetPosicion();
    while (IsBlanco(texto[inicio])) ++inicio;
    size_t fin = inicio;
    const char abre = texto[inicio];
    if (abre == '(' || abre == '[') {
        const char cierra = abre == '(' ? ')' : ']';
        int64_t nivel = 0;
        for (;; ++fin) {
            if (texto[fin] == '\0') {
                lexico.AvanzaHasta(fin);
                error.Pon(MENSAJE_PARAMETRO, lexico);
                return false;
            }
            if (texto[fin] == abre)
                ++nivel;
            else if (texto[fin] == cierra && --nivel == 0) {
                ++fin;
                break;
            }
        }
    } else {
        while (texto[fin] != '\0' && !IsBlanco(texto[fin])) ++fin;
    }
    lexico.AvanzaHasta(fin);

    if (!esDificultad) {
        argumento.texto.Anade(texto + inicio, fin - inicio);
    } else {
        // The list is parsed as a data text of its own, and the alternative of the current
        // difficulty is written back in compact form.
        const std::string lista(texto + inicio, fin - inicio);
        const NodoDatos* raiz = GestorFicherosDatos::LeeTextoConLimites(lista.c_str(), macros, lexico.GetLimites());
        const int32_t indice = ElementoDeDificultad(GetDificultadDatos());
        const NodoDatos* elegido = raiz != nullptr ? raiz->GetHijoIndice(indice) : nullptr;
        if (elegido == nullptr) {
            error.Pon(MENSAJE_PARAMETRO, lexico);
            return false;
        }
        elegido->Escribe(argumento.texto);
    }
    argumentos.push_back(std::move(argumento));
    return true;
}

// ---------------------------------------------------------------------------------------------

int32_t Macro::Carga(const char* nombreMacro)
{
    cargada = false;
    if (!IsNombreMacroSeguro(nombreMacro)) return 1;
    const std::string ruta = std::string("DATA\\MACROS\\") + nombreMacro + ".MAC";
    std::unique_ptr<char[]> contenido = LeeFicheroEntero(ruta.c_str());
    if (contenido == nullptr) return 1;
    return CargaDeTexto(nombreMacro, contenido.get());
}

int32_t Macro::CargaDeTexto(const char* nombreMacro, const char* texto)
{
    cargada = false;
    parametros.clear();
    cuerpo.clear();
    if (nombreMacro == nullptr || texto == nullptr) return 1;
    const char* separador = std::strstr(texto, "---");
    if (separador == nullptr) return 1;
    cuerpo = separador + 3;
    nombre = nombreMacro;

    const char* p = texto;
    auto saltaBlancosAsteriscos = [&p]() {
        bool asterisco = false;
        while (*p == ' ' || *p == '*') asterisco |= *p++ == '*';
        return asterisco;
    };
    auto leePalabra = [&p]() {
        std::string palabra;
        while (*p != '\0' && *p != '\t' && *p != '\n' && *p != '\r' && *p != ' ' && *p != '*') {
            if (palabra.size() < LONGITUD_PALABRA_CABECERA) palabra.push_back(*p);
            ++p;
        }
        return palabra;
    };
    while (*p != '\0') {
        saltaBlancosAsteriscos();
        const std::string primera = leePalabra();
        const bool asterisco = saltaBlancosAsteriscos();
        const std::string parametro = leePalabra();
        saltaBlancosAsteriscos();
        std::string resto;
        while (*p != '\0' && *p != '\r' && *p != '\n') {
            if (resto.size() < LONGITUD_DEFECTO) resto.push_back(*p);
            ++p;
        }
        for (int i = 0; i < 2 && (*p == '\r' || *p == '\n'); ++i) ++p;
        if (primera.compare(0, 3, "---") == 0) break;
        if (primera.empty() || primera[0] == '#') continue;
        Parametro declarado{parametro, std::nullopt};
        if (!resto.empty()) declarado.porDefecto = asterisco ? resto + " " : resto;
        parametros.push_back(std::move(declarado));
    }
    cargada = true;
    return 0;
}

const Macro::Parametro* Macro::BuscaParametro(const std::string& buscado) const
{
    for (const auto& parametro : parametros)
        if (IgualSinCasoAscii(parametro.nombre, buscado)) return &parametro;
    return nullptr;
}

int32_t Macro::Expande(const LlamadaMacro& llamada, BufferTexto& salida, size_t limite) const
{
    const size_t n = cuerpo.size();
    auto leeNombre = [this, n](size_t desde, size_t& hasta) {
        hasta = desde;
        while (hasta < n && !IsFinNombreCuerpo(cuerpo[hasta])) ++hasta;
        return cuerpo.substr(desde, hasta - desde);
    };
    size_t i = 0;
    while (i < n) {
        if (salida.GetLongitud() > limite) return 1;
        if (cuerpo[i] != '$') {
            salida.Anade(cuerpo[i++]);
            continue;
        }
        if (i + 1 < n && cuerpo[i + 1] == '$') {
            size_t j = i + 2;
            // A pair before a blank or a line end closes a section that stayed: it is dropped.
            if (j >= n || cuerpo[j] == ' ' || cuerpo[j] == '\r' || cuerpo[j] == '\n') {
                i = j;
                continue;
            }
            const bool negada = cuerpo[j] == '!';
            if (negada) ++j;
            size_t k = 0;
            const std::string nombreSeccion = leeNombre(j, k);
            const bool dado = llamada.BuscaArgumento(nombreSeccion) != nullptr;
            if (dado != negada) {
                i = k;
            } else {
                const size_t cierre = cuerpo.find("$$", k);
                i = cierre == std::string::npos ? n : cierre + 2;
            }
            if (BuscaParametro(nombreSeccion) == nullptr) return 1;
            continue;
        }
        size_t k = 0;
        const std::string nombreParametro = leeNombre(i + 1, k);
        const Parametro* parametro = BuscaParametro(nombreParametro);
        if (parametro == nullptr) return 1;
        if (const LlamadaMacro::Argumento* argumento = llamada.BuscaArgumento(nombreParametro))
            salida.Anade(argumento->texto.GetTexto(), argumento->texto.GetLongitud());
        else if (parametro->porDefecto.has_value())
            salida.Anade(parametro->porDefecto->c_str(), parametro->porDefecto->size());
        else
            return 1;
        i = k;
    }
    return salida.GetLongitud() > limite ? 1 : 0;
}
