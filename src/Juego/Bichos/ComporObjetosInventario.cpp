#include "Juego/Bichos/ComporObjetosInventario.h"

#include <cstdio>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

int32_t ComporObjeto::Entero(const NodoDatos* nodo, const char* clave, int32_t porDefecto)
{
    return nodo != nullptr ? nodo->GetInt(clave, porDefecto) : porDefecto;
}

namespace {

template <typename... T>
int32_t Campos(int32_t direccion, FlujoGrabaCarga* flujo, T*... campos)
{
    return ((GrabaCargaValor(direccion, campos, flujo) != 0) || ...) ? 1 : 0;
}

// A flag byte read back must be 0 or 1.
bool IsMarca(uint8_t m) { return m <= 1; }

// Writes the line into the caller's buffer; false when there is no room for anything.
template <typename... A>
bool Escribe(char* buffer, int32_t longitud, const char* formato, A... argumentos)
{
    if (buffer == nullptr || longitud <= 0) return false;
    std::snprintf(buffer, static_cast<size_t>(longitud), formato, argumentos...);
    return true;
}

// The stack cut: to the limit, then never 0.
void RecortaPila(int32_t& unidades, int32_t maximo)
{
    if (unidades > maximo) unidades = maximo;
    if (unidades == 0) unidades = 1;
}

}  // namespace

// ---- The shape every item shares --------------------------------------------------------

int32_t ComporObjeto::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    if (IsTipoEscrito()) dueno->SetTipoCompor(GetCodigoTipo(), GetDatosTipo(), GetTamanoDatosTipo());
    if (GetBitRecogida() != 0) dueno->PonEstado(PALABRA_INTERFAZ, GetBitRecogida());
    return 0;
}

void ComporObjeto::PublicaTipo()
{
    if (IsTipoEscrito() && GetDatosTipo() != nullptr) ComporConGrabacion::PublicaTipo();
}

void ComporObjeto::RetiraDelDueno(uint32_t bits)
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_INTERFAZ, bits);
    }
    Compor::QuitaDueno();
}

int32_t ComporObjeto::GetMaximoPila() const { return GetMaxFusionables(GetCodigoTipo()); }

// ---- Counted in one word ----------------------------------------------------------------

uint8_t ComporObjetoContado::Libera()
{
    cuenta = 0;
    return Compor::Libera();
}

void ComporObjetoContado::PostActualiza() { RecortaPila(cuenta, GetMaximoPila()); }

bool ComporObjetoContado::GetTextoEstado(char* buffer, int32_t longitud)
{
    return Escribe(buffer, longitud, "\t999%d/%d", cuenta, GetMaximoPila());
}

int32_t ComporObjetoContado::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Campos(d, f, &cuenta) != 0) return 1;
    return d == CARGA && cuenta < 0 ? 1 : 0;
}

int32_t ComporBotiquin::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    cuenta = Entero(nodo, "CANT_DE_DOSIS", 0);
    if (cuenta == 0) cuenta = 1;
    return 0;
}

void ComporBotiquin::RecibeEvento(int32_t codigo, void*)
{
    if (codigo == EVENTO_DOSIS_USADA && cuenta > 0) --cuenta;
}

void ComporBotiquin::QuitaDueno() { RetiraDelDueno(RECOGIDA_BOTIQUIN); }

int32_t ComporJeringuilla::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    cuenta = Entero(nodo, "NUMDOSIS", 3);
    return 0;
}

char* ComporJeringuilla::GetNombre(char* buffer)
{
    char texto[32] = {};
    std::strcpy(texto, "CJering");
    if (buffer != nullptr) std::strcpy(buffer, texto);
    return buffer;
}

template <int32_t TIPO, uint32_t BIT>
int32_t ComporObjetoUnidades<TIPO, BIT>::Inicializa(const NodoDatos* nodo)
{
    this->Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    this->cuenta = Entero(nodo, "NUMUNIDADES", 1);
    return 0;
}
template class ComporObjetoUnidades<94, RECOGIDA_UTIL>;
template class ComporObjetoUnidades<103, RECOGIDA_ARMA>;

// ---- Ampoules ---------------------------------------------------------------------------

int32_t ComporAmpolla::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.unidades = Entero(nodo, "NUMUNIDADES", 1);
    registro.dosis = DOSIS_POR_AMPOLLA * registro.unidades;
    return 0;
}

uint8_t ComporAmpolla::Libera()
{
    registro = Registro{};
    return Compor::Libera();
}

void ComporAmpolla::PostActualiza()
{
    // The doses follow the units whenever the units are cut.
    const int32_t antes = registro.unidades;
    RecortaPila(registro.unidades, GetMaximoPila());
    if (registro.unidades != antes) registro.dosis = DOSIS_POR_AMPOLLA * registro.unidades;
}

bool ComporAmpolla::GetTextoEstado(char* buffer, int32_t longitud)
{
    return Escribe(buffer, longitud, "\t999%d/%d", registro.unidades, GetMaximoPila());
}

int32_t ComporAmpolla::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Campos(d, f, &registro.unidades, &registro.dosis) != 0) return 1;
    return d == CARGA && (registro.unidades < 0 || registro.dosis < 0) ? 1 : 0;
}

// ---- Blowtorch and pills ----------------------------------------------------------------

uint8_t ComporObjetoCargas::Libera()
{
    registro = Registro{};
    return Compor::Libera();
}

bool ComporObjetoCargas::GetTextoEstado(char* buffer, int32_t longitud)
{
    return Escribe(buffer, longitud, "\t%s%d", IsCargaBaja() ? "900" : "999", registro.cargas);
}

int32_t ComporObjetoCargas::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Campos(d, f, &registro.cargas, &registro.marca) != 0) return 1;
    return d == CARGA && (registro.cargas < 0 || !IsMarca(registro.marca)) ? 1 : 0;
}

int32_t ComporSoplete::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.cargas = 3;
    return 0;
}

int32_t ComporNarcoticos::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.cargas = Entero(nodo, "NUM_PASTILLAS", 3);
    return 0;
}

// ---- One plain word ---------------------------------------------------------------------

uint8_t ComporObjetoValor::Libera()
{
    valor = GetValorInicial();
    return Compor::Libera();
}

int32_t ComporObjetoValor::SerializaCampos(int32_t d, FlujoGrabaCarga* f) { return Campos(d, f, &valor); }

int32_t ComporPala::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    valor = Entero(nodo, "NUMDEUSOS", 3);
    return 0;
}

bool ComporPala::GetTextoEstado(char* buffer, int32_t longitud) { return Escribe(buffer, longitud, "\t999%d", valor); }

int32_t ComporComidaPeces::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    valor = Entero(nodo, "NUM_USOS", 0);
    if (valor < 1) valor = USOS_ILIMITADOS;
    return 0;
}

void ComporComidaPeces::RecibeEvento(int32_t codigo, void*)
{
    if (codigo == EVENTO_USO && valor > 0) --valor;
}

int32_t ComporEspejo::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    static ParametroObjetos s_ticks("TICKS_DESLUMBRADO");
    valor = s_ticks.Lee(valor);
    return 0;
}

int32_t ComporChichinabo::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    valor = Entero(nodo, "ID_CHICHINABO", 0);
    return 0;
}

// ---- Rag --------------------------------------------------------------------------------

int32_t ComporTrapo::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    registro.retales = Entero(nodo, "NUMRETALES", 1000);
    char rango[64] = {};
    if (nodo != nullptr) nodo->GetCadena("TIPO_TRAPOS", rango, sizeof rango, "");
    registro.rango = GetRangoPorNombre(rango);
    return 0;
}

uint8_t ComporTrapo::Libera()
{
    registro = Registro{};
    return Compor::Libera();
}

int32_t ComporTrapo::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (Campos(d, f, &registro.retales, &registro.rango) != 0) return 1;
    return d == CARGA && (registro.retales < 0 || registro.rango < 0 || registro.rango > 3) ? 1 : 0;
}
