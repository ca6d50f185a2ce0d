#include "Juego/Script/ListasValoresScript.h"

#include <cstring>

#include "Juego/Script/ServiciosScript.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

struct TipoElemento {
    int32_t lista;
    int32_t elemento;
};

// The element type of each list type; -1 lets each element keep its own.
constexpr TipoElemento TIPOS_ELEMENTO[] = {
    {TDS_LISTA_POSPREDEF, TDS_POSPREDEF},   {TDS_LISTA_BICHO, TDS_BICHO},
    {TDS_LISTA_MIEMBRO, TDS_MIEMBRO},       {TDS_LISTA_BOOL, TDS_BOOL},
    {TDS_LISTA_NUMERO, TDS_NUMERO},         {TDS_LISTA_CADENA, TDS_CADENA},
    {TDS_LISTA_POSXYZESC, TDS_POSXYZESC},   {TDS_LISTA_ESTADOLOGICO, TDS_ESTADOLOGICO},
    {TDS_LISTA_FLAGSREACT, TDS_FLAGSREACT}, {TDS_LISTA_MULTITIPO, TDS_INDEFINIDO},
};

constexpr bool IsTablaCorrecta()
{
    int32_t i = 0;
    for (const TipoElemento& t : TIPOS_ELEMENTO) {
        if (t.lista != TDS_PRIMERA_LISTA + i++) return false;
        if (t.elemento > TDS_FLAGSREACT || (t.elemento < 0 && t.lista != TDS_LISTA_MULTITIPO)) return false;
    }
    return i == TDS_ULTIMA_LISTA - TDS_PRIMERA_LISTA + 1;
}
static_assert(IsTablaCorrecta(), "one row per list code 11 to 20, in order, with a scalar element type");

// The fewest bytes an element takes in a save: its presence word.
constexpr uint64_t BYTES_MINIMOS_ELEMENTO = 4;

// The type of a `TDS_MULTITIPO{}` element, from the item alone: ( TDS_xxx value ).
int32_t TipoDeElementoEscrito(const NodoDatos* item)
{
    if (item == nullptr || item->GetNumHijos() != 2) return TDS_INDEFINIDO;
    const NodoDatos* nombre = item->GetHijoIndice(0);
    return GetCodigoTipo(nombre != nullptr ? nombre->ValorTexto() : nullptr);
}

int32_t CopiaTexto(char* buffer, int32_t tam, const char* texto)
{
    if (buffer == nullptr || tam <= 0) return 0;
    const size_t largo = std::strlen(texto);
    const size_t n = largo < static_cast<size_t>(tam - 1) ? largo : static_cast<size_t>(tam - 1);
    std::memcpy(buffer, texto, n);
    buffer[n] = '\0';
    return static_cast<int32_t>(n);
}

}  // namespace

ListaValoresScript::~ListaValoresScript() = default;

int32_t ListaValoresScript::GetTipoElemento(int32_t codigoLista)
{
    for (const TipoElemento& t : TIPOS_ELEMENTO)
        if (t.lista == codigoLista) return t.elemento;
    return TDS_INDEFINIDO;
}

int32_t ListaValoresScript::SetTipo(int32_t codigo)
{
    Libera();
    tipo = IsTipoLista(codigo) ? codigo : TDS_INDEFINIDO;
    return tipo == TDS_INDEFINIDO ? 1 : 0;
}

int32_t ListaValoresScript::Lee(const NodoDatos* nodo, const ContextoScript& contexto, const PalabrasBool& palabras)
{
    if (nodo == nullptr) return 0;
    const int32_t tipoElemento = GetTipoElemento(tipo);
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* item = nodo->GetHijoIndice(i);
        const int32_t codigo = tipo == TDS_LISTA_MULTITIPO ? TipoDeElementoEscrito(item) : tipoElemento;
        auto elemento = std::make_unique<ValorScript>();
        if (!IsTipoEscalar(codigo) || elemento->SetTipo(codigo) != 0) {
            TrazaErrorScript(contexto, "a list element of no scalar type", GetNombreTipo(tipo));
            return 1;
        }
        if (elemento->GetEscalar()->Lee(item, contexto, palabras) != 0) return 1;
        elementos.push_back(std::move(elemento));
    }
    return 0;
}

void ListaValoresScript::Asigna(const ListaValoresScript& otro)
{
    if (&otro == this) return;
    Libera();
    for (const auto& e : otro.elementos) {
        auto copia = std::make_unique<ValorScript>();
        if (copia->Copia(*e) == 0) elementos.push_back(std::move(copia));
    }
}

void ListaValoresScript::AsignaElemento(const ValorScript& valor, int32_t posicion)
{
    if (posicion < 0 || posicion > GetCuenta()) return;
    if (posicion < GetCuenta()) {
        elementos[static_cast<size_t>(posicion)]->Asigna(valor);
        return;
    }
    auto copia = std::make_unique<ValorScript>();
    if (copia->Copia(valor) == 0) elementos.push_back(std::move(copia));
}

ValorScript* ListaValoresScript::GetElemento(int32_t posicion, bool circular) const
{
    if (elementos.empty()) return nullptr;
    const uint32_t p = static_cast<uint32_t>(posicion);
    const uint32_t cuenta = static_cast<uint32_t>(elementos.size());
    const uint32_t i = circular ? p % cuenta : (p < cuenta ? p : cuenta - 1);
    return elementos[i].get();
}

int32_t ListaValoresScript::ATexto(char* buffer, int32_t tam) const
{
    if (buffer == nullptr || tam <= 0) return 0;
    buffer[0] = '\0';
    int32_t largo = 0;
    for (const auto& e : elementos) {
        if (largo >= tam - 1) break;
        largo += e->ATexto(buffer + largo, tam - largo);
        largo += CopiaTexto(buffer + largo, tam - largo, " ");
    }
    return largo;
}

void ListaValoresScript::Traza(const char* texto) const
{
    char elementosTexto[512];
    ATexto(elementosTexto, sizeof elementosTexto);
    DiagnosticoScript("INF: %s %s\n", texto != nullptr ? texto : "", elementosTexto);
}

int32_t ListaValoresScript::Resuelve()
{
    for (const auto& e : elementos)
        if (e->Resuelve() != 0) return 1;
    return 0;
}

int32_t ListaValoresScript::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t codigo = tipo;
    int32_t cuenta = GetCuenta();
    if (GrabaCargaValor(direccion, &codigo, flujo) || GrabaCargaValor(direccion, &cuenta, flujo)) return 1;
    if (direccion) {
        for (const auto& e : elementos) {
            int32_t presente = 1;
            if (GrabaCargaValor(direccion, &presente, flujo) || e->SerializaElemento(direccion, flujo)) return 1;
        }
        return 0;
    }
    Libera();
    if (SetTipo(codigo) != 0 || cuenta < 0 ||
        static_cast<uint64_t>(cuenta) > flujo->GetRestantes() / BYTES_MINIMOS_ELEMENTO)
        return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        int32_t presente = 0;
        if (GrabaCargaValor(direccion, &presente, flujo)) {
            Libera();
            return 1;
        }
        if (presente == 0) continue;
        auto elemento = std::make_unique<ValorScript>();
        if (elemento->SerializaElemento(direccion, flujo)) {
            Libera();
            return 1;
        }
        elementos.push_back(std::move(elemento));
    }
    return 0;
}
