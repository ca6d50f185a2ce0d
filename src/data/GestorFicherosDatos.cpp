#include "data/GestorFicherosDatos.h"

#include "data/FicheroDatosBinario.h"
#include "data/LexicoDatos.h"
#include "data/Macro.h"
#include "data/NodosTexto.h"
#include "data/SistemaFicheros.h"
#include "data/TablaMacros.h"
#include "platform/Plataforma.h"

#include <cstring>

GestorFicherosDatos* g_GestorFicherosDatos = nullptr;

namespace {

// Counts one level of values for as long as it lives.
class NivelLectura {
public:
    explicit NivelLectura(LimitesLectura& cuenta) : limites(cuenta) { ++limites.profundidad; }
    ~NivelLectura() { --limites.profundidad; }
    NivelLectura(const NivelLectura&) = delete;
    NivelLectura& operator=(const NivelLectura&) = delete;

private:
    LimitesLectura& limites;
};

}  // namespace

std::unique_ptr<char[]> LeeFicheroEntero(const char* nombre, size_t* tamano)
{
    if (tamano != nullptr) *tamano = 0;
    if (g_SistemaFicheros == nullptr || nombre == nullptr) return nullptr;
    Fichero* fichero = g_SistemaFicheros->Abre(nombre, MODO_LECTURA);
    if (fichero == nullptr) return nullptr;
    const int32_t longitud = fichero->Tamano();
    std::unique_ptr<char[]> contenido;
    if (longitud >= 0) {
        contenido = std::make_unique<char[]>(static_cast<size_t>(longitud) + 1);
        // A file shorter than its size says (a pack entry that runs past the pack) is refused.
        if (longitud > 0 && fichero->Lee(contenido.get(), longitud) != longitud)
            contenido.reset();
        else
            contenido[static_cast<size_t>(longitud)] = '\0';
    }
    g_SistemaFicheros->CierraFichero(fichero);
    if (contenido != nullptr && tamano != nullptr) *tamano = static_cast<size_t>(longitud);
    return contenido;
}

// ---------------------------------------------------------------------------------------------

void GestorFicherosDatos::Inicializa()
{
    ficheros.clear();
    ultimo = nullptr;
    inicializado = true;
}

void GestorFicherosDatos::Termina() { inicializado = false; }

std::string ErrorCargaDatos::Describe() const
{
    std::string texto = fichero.empty() ? std::string("(memoria)") : fichero;
    if (motivo == TEXTO) texto += ":" + std::to_string(linea) + ":" + std::to_string(columna);
    return texto + ": " + mensaje;
}

// A missing file is an everyday answer (optional files are looked for in more than one place), so
// only a file that exists and is refused goes to the log.
FicheroDatos* GestorFicherosDatos::Carga(const char* nombre, TablaMacros* macros)
{
    size_t tamano = 0;
    std::unique_ptr<char[]> contenido = LeeFicheroEntero(nombre, &tamano);
    FicheroDatos* fichero = nullptr;
    if (contenido == nullptr) {
        ultimoError = ErrorCargaDatos{};
        ultimoError.motivo = ErrorCargaDatos::FALTA;
        ultimoError.mensaje = "the file is missing or cannot be read whole";
    } else {
        fichero = CargaDeBytes(contenido.get(), tamano, macros);
    }
    ultimoError.fichero = nombre != nullptr ? nombre : "";
    if (fichero == nullptr && ultimoError.motivo != ErrorCargaDatos::FALTA)
        plataforma::SalidaDepuracion(("data: " + ultimoError.Describe() + "\n").c_str());
    return fichero;
}

FicheroDatos* GestorFicherosDatos::CargaDeBytes(const char* bytes, size_t tamano, TablaMacros* macros)
{
    ultimoError = ErrorCargaDatos{};
    if (bytes == nullptr) {
        ultimoError.motivo = ErrorCargaDatos::FALTA;
        ultimoError.mensaje = "no bytes were given";
        return nullptr;
    }
    if (tamano >= 4 && std::memcmp(bytes, "BSMB", 4) == 0) {
        auto binario = std::make_unique<FicheroDatosBinario>();
        if (binario->LeeBinario(reinterpret_cast<const unsigned char*>(bytes), tamano) != 0) {
            ultimoError.motivo = ErrorCargaDatos::BINARIO;
            ultimoError.mensaje = "malformed binary data file";
            return nullptr;
        }
        return Registra(std::move(binario));
    }
    // The text ends at its first NUL; a copy makes sure there is one.
    const std::string texto(bytes, LongitudTextoHasta(bytes, tamano));
    return CargaDeTexto(texto.c_str(), macros);
}

FicheroDatos* GestorFicherosDatos::CargaDeTexto(const char* texto, TablaMacros* macros)
{
    ultimoError = ErrorCargaDatos{};
    auto fichero = std::make_unique<FicheroDatosTexto>();
    if (fichero->LeeTexto(texto, macros) != 0) {
        const ErrorDatos& error = fichero->GetError();
        ultimoError.motivo = ErrorCargaDatos::TEXTO;
        ultimoError.mensaje = error.mensaje;
        while (!ultimoError.mensaje.empty() && ultimoError.mensaje.back() == '\n') ultimoError.mensaje.pop_back();
        if (ultimoError.mensaje.empty()) ultimoError.mensaje = "no value in the text";
        ultimoError.linea = error.linea;
        ultimoError.columna = error.columna + 1;
        return nullptr;
    }
    return Registra(std::move(fichero));
}

FicheroDatos* GestorFicherosDatos::Registra(std::unique_ptr<FicheroDatos> fichero)
{
    ficheros.push_back(std::move(fichero));
    return ficheros.back().get();
}

void GestorFicherosDatos::LiberaFichero(FicheroDatos* fichero)
{
    if (fichero == nullptr) return;
    if (ultimo == fichero) ultimo = nullptr;
    for (auto it = ficheros.begin(); it != ficheros.end(); ++it) {
        if (it->get() == fichero) {
            ficheros.erase(it);
            return;
        }
    }
    delete fichero;
}

FicheroDatos* GestorFicherosDatos::BuscaFicheroDeNodo(const NodoDatos* nodo)
{
    if (nodo == nullptr) return nullptr;
    if (ultimo != nullptr && ultimo->ContieneNodo(nodo)) return ultimo;
    ultimo = nullptr;
    for (const auto& fichero : ficheros) {
        if (fichero->ContieneNodo(nodo)) {
            ultimo = fichero.get();
            break;
        }
    }
    return ultimo;
}

// ---------------------------------------------------------------------------------------------

std::unique_ptr<NodoDatos> GestorFicherosDatos::LeeValor(LexicoDatos& lexico, ErrorDatos& error, TablaMacros* macros)
{
    LimitesLectura& limites = lexico.GetLimites();
    if (limites.profundidad >= LimitesLectura::PROFUNDIDAD_MAXIMA) {
        error.Pon("Demasiados niveles de anidamiento", lexico);
        return nullptr;
    }
    NivelLectura nivel(limites);
    std::unique_ptr<NodoDatos> nodo;
    switch (lexico.MiraToken()) {
    case TOKEN_ABRE_LISTA: nodo = std::make_unique<NodoLista>(); break;
    case TOKEN_ABRE_BLOQUE: nodo = std::make_unique<NodoBloque>(); break;
    case TOKEN_VALOR: nodo = std::make_unique<NodoValor>(); break;
    case TOKEN_MACRO: return ExpandeMacro(lexico, error, macros);
    case TOKEN_ERROR: error.Pon(lexico.GetTextoError(), lexico); return nullptr;
    default: error.Pon("Buscaba [ ,( o Valor y no lo encontre", lexico); return nullptr;
    }
    nodo->Lee(lexico, error, macros);
    return nodo;
}

std::unique_ptr<NodoDatos> GestorFicherosDatos::ExpandeMacro(LexicoDatos& lexico, ErrorDatos& error,
                                                             TablaMacros* macros)
{
    ErrorDatos posicionLlamada;
    posicionLlamada.GuardaPosicion("Guarda La posicion por si se produce algun error", lexico);
    LlamadaMacro llamada;
    if (llamada.Lee(lexico, error, macros) != 0 || error.error) return nullptr;

    LimitesLectura& limites = lexico.GetLimites();
    Macro* macro = macros != nullptr ? macros->Busca(llamada.GetNombre().c_str()) : nullptr;
    if (macro == nullptr) {
        error.PonEn("Error al cargar macro", posicionLlamada);
        return nullptr;
    }
    // A macro that calls itself, or expansions that grow without end, stop here.
    BufferTexto expansion;
    const int64_t restante = LimitesLectura::BYTES_EXPANDIDOS_MAXIMOS - limites.bytesExpandidos;
    if (limites.nivelMacro >= LimitesLectura::NIVEL_MACRO_MAXIMO ||
        ++limites.llamadasMacro > LimitesLectura::LLAMADAS_MACRO_MAXIMAS || restante <= 0 ||
        macro->Expande(llamada, expansion, static_cast<size_t>(restante)) != 0) {
        error.PonEn("Error expansion macro", posicionLlamada);
        return nullptr;
    }
    limites.bytesExpandidos += static_cast<int64_t>(expansion.GetLongitud());

    ++limites.nivelMacro;
    LexicoDatos interior(expansion.GetTexto(), limites);
    ErrorDatos errorInterior;
    std::unique_ptr<NodoDatos> valor = LeeValor(interior, errorInterior, macros);
    --limites.nivelMacro;
    if (valor == nullptr || errorInterior.error) {
        error.PonEn("Error al parsear la macro ya expandida", posicionLlamada);
        return nullptr;
    }
    return valor;
}

std::unique_ptr<NodoDatos> GestorFicherosDatos::LeeTextoConLimites(const char* texto, TablaMacros* macros,
                                                                   LimitesLectura& limites)
{
    LexicoDatos lexico(texto, limites);
    ErrorDatos error;
    std::unique_ptr<NodoDatos> raiz = LeeValor(lexico, error, macros);
    if (raiz == nullptr || error.error) return nullptr;
    return raiz;
}
