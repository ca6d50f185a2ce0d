#include "Main/Arranque/OpcionesLinea.h"

#include "base/CompararTextos.h"

#include <algorithm>
#include <cstring>

OpcionesLinea* g_OpcionesLinea = nullptr;

namespace {

std::string s_lineaProceso;

bool IsBlanco(char c) { return c == ' ' || c == '\t'; }

std::string SinBlancosExtremos(const std::string& texto)
{
    size_t inicio = 0, fin = texto.size();
    while (inicio < fin && IsBlanco(texto[inicio])) ++inicio;
    while (fin > inicio && IsBlanco(texto[fin - 1])) --fin;
    return texto.substr(inicio, fin - inicio);
}

}  // namespace

int OpcionesLinea::Lee(const char* linea)
{
    Libera();
    if (linea == nullptr) return 0;

    // Two states: collecting a value (the start: text before the first dash is a value with no
    // name, and is dropped) and collecting a name.
    bool enNombre = false;
    std::string nombre, valor;
    for (const char* p = linea; *p != '\0'; ++p) {
        const char c = *p;
        if (!enNombre) {
            if (c == '-') {
                if (!nombre.empty()) Anade(nombre, valor);
                nombre.clear();
                valor.clear();
                enNombre = true;
            } else {
                valor += c;
            }
        } else if (c == '-' || IsBlanco(c)) {
            enNombre = false;
        } else {
            nombre += c;
        }
    }
    if (!nombre.empty()) Anade(nombre, valor);
    return 0;
}

void OpcionesLinea::Anade(const std::string& nombre, const std::string& valor)
{
    auto* opcion = new OpcionLinea;
    opcion->nombre.reserve(nombre.size());
    for (char c : nombre) opcion->nombre += MayusculaAscii(c);
    opcion->valor = SinBlancosExtremos(valor);
    // Refused while an iterator is attached or when no list node can be had.
    if (!opciones.Anade(opcion)) delete opcion;
}

void OpcionesLinea::Libera() { opciones.VaciaLiberando(); }

const OpcionLinea* OpcionesLinea::Busca(const char* nombre) const
{
    if (nombre == nullptr) return nullptr;
    for (NodoAnillo* nodo = opciones.GetPrimero(); nodo != opciones.GetCabeza(); nodo = nodo->siguiente) {
        const OpcionLinea* opcion = CLista<OpcionLinea*>::Valor(nodo);
        if (IgualesSinMayusculas(opcion->nombre, nombre)) return opcion;
    }
    return nullptr;
}

int32_t OpcionesLinea::Cuenta(const char* nombre) const
{
    int32_t n = 0;
    if (nombre == nullptr) return 0;
    for (NodoAnillo* nodo = opciones.GetPrimero(); nodo != opciones.GetCabeza(); nodo = nodo->siguiente)
        if (IgualesSinMayusculas(CLista<OpcionLinea*>::Valor(nodo)->nombre, nombre)) ++n;
    return n;
}

int OpcionesLinea::GetOpcion(const char* nombre, int32_t& cuenta, std::initializer_list<BufferPalabra> buffers) const
{
    cuenta = 0;
    const OpcionLinea* opcion = Busca(nombre);
    if (opcion == nullptr) return 1;

    const std::string& valor = opcion->valor;
    size_t pos = 0;
    for (const BufferPalabra& destino : buffers) {
        if (pos >= valor.size()) break;
        // A buffer that cannot even hold the terminating zero takes no word.
        if (destino.buffer == nullptr || destino.tamano == 0) continue;
        size_t fin = pos;
        while (fin < valor.size() && !IsBlanco(valor[fin])) ++fin;
        const size_t copia = std::min(fin - pos, destino.tamano - 1);
        std::memcpy(destino.buffer, valor.data() + pos, copia);
        destino.buffer[copia] = '\0';
        ++cuenta;
        pos = fin;
        while (pos < valor.size() && IsBlanco(valor[pos])) ++pos;
    }
    return 0;
}

void FijaLineaComandosProceso(const char* linea) { s_lineaProceso = linea != nullptr ? linea : ""; }

void GetRutaPrograma(char* buffer, size_t tamano)
{
    if (buffer == nullptr || tamano == 0) return;
    std::string ruta;
    if (!s_lineaProceso.empty() && s_lineaProceso[0] == '"') {
        // A quoted path runs to the closing quote, blanks included.
        const size_t cierre = s_lineaProceso.find('"', 1);
        ruta = s_lineaProceso.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
    } else {
        const size_t fin = s_lineaProceso.find_first_of(" \t\"");
        ruta = s_lineaProceso.substr(0, fin);
    }
    const size_t copia = std::min(ruta.size(), tamano - 1);
    std::memcpy(buffer, ruta.data(), copia);
    buffer[copia] = '\0';
}
