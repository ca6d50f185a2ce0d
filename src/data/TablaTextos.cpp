#include "data/TablaTextos.h"

#include "data/GestorFicherosDatos.h"

#include <cstring>
#include <string>

TablaTextos* g_TablaTextos = nullptr;

namespace {

// The answer for a missing text, shared by every caller.
const char g_TextoAusente[300] = " ";

std::unique_ptr<char[]> CopiaTexto(const char* texto, size_t largo)
{
    auto copia = std::make_unique<char[]>(largo + 1);
    if (largo > 0) std::memcpy(copia.get(), texto, largo);
    copia[largo] = '\0';
    return copia;
}

}  // namespace

uint32_t TablaTextos::Identificador(const char* nombre4)
{
    if (nombre4 == nullptr || nombre4[0] == '\0') return 0;
    uint32_t identificador = 0;
    bool fin = false;
    for (int i = 0; i < 4; ++i) {
        fin = fin || nombre4[i] == '\0';
        identificador = identificador << 8 | (fin ? 0u : static_cast<unsigned char>(nombre4[i]));
    }
    return identificador;
}

int32_t TablaTextos::Carga(const char* ruta)
{
    Libera();
    size_t tamano = 0;
    std::unique_ptr<char[]> contenido = LeeFicheroEntero(ruta, &tamano);
    if (contenido == nullptr) {
        Libera();
        return 1;
    }
    return CargaDeMemoria(contenido.get(), tamano);
}

int32_t TablaTextos::CargaDeMemoria(const char* bytes, size_t tamano)
{
    Libera();
    const char* p = bytes;
    const char* fin = bytes != nullptr ? bytes + tamano : bytes;
    auto actual = [&]() { return p < fin ? *p : '\0'; };
    while (p < fin && *p != '\0') {
        char nombre[4] = {};
        int recogidos = 0;
        while (recogidos < 4 && actual() != '\0' && actual() != '\r' && actual() != '\n') nombre[recogidos++] = *p++;
        if (recogidos == 4) {
            if (actual() != '\0') ++p;  // the separator, whatever it is
            const char* inicio = p;
            while (actual() != '\0' && actual() != '\r' && actual() != '\n') ++p;
            std::string texto(inicio, static_cast<size_t>(p - inicio));
            while (!texto.empty() && texto.back() == ' ') texto.pop_back();
            const size_t almohadilla = texto.find('#');
            if (almohadilla != std::string::npos) texto.resize(almohadilla);
            if (texto.size() > LONGITUD_TEXTO) texto.resize(LONGITUD_TEXTO);
            const uint32_t identificador = static_cast<uint32_t>(static_cast<unsigned char>(nombre[0])) << 24 |
                                           static_cast<uint32_t>(static_cast<unsigned char>(nombre[1])) << 16 |
                                           static_cast<uint32_t>(static_cast<unsigned char>(nombre[2])) << 8 |
                                           static_cast<unsigned char>(nombre[3]);
            entradas.push_back({identificador, CopiaTexto(texto.data(), texto.size())});
        }
        if (actual() == '\r') ++p;
        if (actual() == '\n') ++p;
    }
    cargada = true;
    return 0;
}

void TablaTextos::Libera()
{
    entradas.clear();
    cargada = false;
}

const char* TablaTextos::GetTexto(uint32_t identificador, int32_t* falta) const
{
    if (cargada) {
        for (const auto& entrada : entradas) {
            if (entrada.identificador != identificador) continue;
            if (entrada.texto == nullptr) break;
            if (falta != nullptr) *falta = 0;
            return entrada.texto.get();
        }
    }
    if (falta != nullptr) *falta = 1;
    return g_TextoAusente;
}

const char* TablaTextos::GetTextoNombre(const char* nombre4, int32_t* falta) const
{
    return GetTexto(Identificador(nombre4), falta);
}

void TablaTextos::Anade(uint32_t identificador, const char* texto)
{
    entradas.push_back({identificador, texto != nullptr ? CopiaTexto(texto, std::strlen(texto)) : nullptr});
}
