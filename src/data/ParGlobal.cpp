#include "data/ParGlobal.h"

#include "base/CompararTextos.h"

#include "data/GestorFicherosDatos.h"
#include "data/NodoDatos.h"

#include <algorithm>
#include <cstring>

ParGlobal* g_ParGlobal = nullptr;

namespace {

// A noise kind's four characters, the first in the most significant byte.
uint32_t CodigoRuido(const char* texto)
{
    if (std::strlen(texto) != 4) texto = "____";
    return uint32_t(uint8_t(texto[0])) << 24 | uint32_t(uint8_t(texto[1])) << 16 | uint32_t(uint8_t(texto[2])) << 8 |
           uint32_t(uint8_t(texto[3]));
}

}  // namespace

void ParGlobal::PonCeros()
{
    ticksColchonRedLocal = ticksColchonRedRemota = 0;
    esquivarPeatones = false;
    teatrillo = alemanesEscanean = armaVirtual = uniformeVirtual = aCubierto = false;
    timerLanzarRollingDemo = 0;
    interfazConsolas = 0;
    pistolaTicksRecargando = rifleTicksRecargando = 0;
    pistolaTicksApuntarCorto = pistolaTicksApuntarMedio = pistolaTicksApuntarLargo = 0;
    rifleTicksApuntarCorto = rifleTicksApuntarMedio = rifleTicksApuntarLargo = 0;
    scrollEnMargenes = false;
}

int ParGlobal::Inicializa()
{
    Libera();
    PonCeros();
    const int resultado = Lee();
    cargado = resultado == 0;
    return resultado;
}

int ParGlobal::Lee()
{
    if (!g_GestorFicherosDatos) return 0;
    FicheroDatos* fichero = g_GestorFicherosDatos->Carga(kRuta, nullptr);
    if (!fichero) return 0;
    if (const NodoDatos* raiz = fichero->GetRaiz()) LeeDe(*raiz);
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return 0;
}

void ParGlobal::LeeDe(const NodoDatos& raiz)
{
    if (const NodoDatos* b = raiz.GetHijo("RED")) {
        ticksColchonRedLocal = b->GetInt("TICKS_COLCHON_RED_LOCAL", 0);
        ticksColchonRedRemota = b->GetInt("TICKS_COLCHON_RED_REMOTA", 0);
    }
    if (const NodoDatos* b = raiz.GetHijo("MOTOR_PEATON")) esquivarPeatones = b->GetBool("ESQUIVAR_PEATONES", false);
    if (const NodoDatos* b = raiz.GetHijo("COMPOR")) {
        teatrillo = b->GetBool("TEATRILLO", false);
        alemanesEscanean = b->GetBool("ALEMANES_ESCANEAN", false);
        armaVirtual = b->GetBool("ARMA_VIRTUAL", false);
        uniformeVirtual = b->GetBool("UNIFORME_VIRTUAL", false);
        aCubierto = b->GetBool("ACUBIERTO", false);
    }
    if (const NodoDatos* b = raiz.GetHijo("GESTOR_APLICACION")) {
        timerLanzarRollingDemo = b->GetInt("TIMERLANZARROLLINGDEMO", 0);
        interfazConsolas = b->GetBool("INTERFAZ_CONSOLAS", false) ? 1 : 0;
    }
    if (const NodoDatos* b = raiz.GetHijo("TICKS_ARMAMENTO")) {
        pistolaTicksRecargando = b->GetInt("PISTOLA_NUM_TICKS_RECARGANDO", 0);
        rifleTicksRecargando = b->GetInt("RIFLE_NUM_TICKS_RECARGANDO", 0);
        pistolaTicksApuntarCorto = b->GetInt("PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO", 0);
        pistolaTicksApuntarMedio = b->GetInt("PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO", 0);
        pistolaTicksApuntarLargo = b->GetInt("PISTOLA_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO", 0);
        rifleTicksApuntarCorto = b->GetInt("RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_CORTO", 0);
        rifleTicksApuntarMedio = b->GetInt("RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_MEDIO", 0);
        rifleTicksApuntarLargo = b->GetInt("RIFLE_NUM_TICKS_PREPARANDO_APUNTAR_T_LARGO", 0);
    }
    if (const NodoDatos* b = raiz.GetHijo("VISORES")) scrollEnMargenes = b->GetBool("SCROLLENMARGENES", false);
    if (const NodoDatos* b = raiz.GetHijo("SONIDOS_LOGICOS")) LeeRadios(*b);
    if (const NodoDatos* b = raiz.GetHijo("DATOS_POR_NOMBRE")) LeeDatos(*b);
}

void ParGlobal::LeeRadios(const NodoDatos& sonidos)
{
    const NodoDatos* info = sonidos.GetHijo("INFO_RADIO");
    if (!info) return;
    radios.assign(size_t(std::max(info->GetNumHijos(), 0)), RadioSonido{});
    for (size_t i = 0; i < radios.size(); ++i) {
        const NodoDatos* hijo = info->GetHijoIndice(int32_t(i));
        if (!hijo || hijo->GetNumHijos() != 2) continue;  // stays {0, 0}
        char codigo[10] = {};
        hijo->GetHijoIndice(0)->ValorCadena(codigo, sizeof(codigo));
        radios[i].codigo = CodigoRuido(codigo);
        radios[i].radio = hijo->GetHijoIndice(1)->ValorInt();
    }
}

void ParGlobal::LeeDatos(const NodoDatos& lista)
{
    if (lista.GetNumHijos() <= 0) return;
    datos.assign(size_t(lista.GetNumHijos()), Dato{});
    for (size_t i = 0; i < datos.size(); ++i) {
        const NodoDatos* hijo = lista.GetHijoIndice(int32_t(i));
        if (!hijo || hijo->GetNumHijos() != 3) continue;  // no name: never found
        Dato& dato = datos[i];
        char texto[256] = {};
        hijo->GetHijoIndice(0)->ValorCadena(texto, sizeof(texto));
        dato.tieneNombre = true;
        dato.nombre = texto;
        char tipo[16] = {};
        hijo->GetHijoIndice(1)->ValorCadena(tipo, sizeof(tipo));
        const NodoDatos* valor = hijo->GetHijoIndice(2);
        if (IgualesSinMayusculas(tipo, "INT")) {
            dato.tipo = DATO_INT;
            dato.entero = valor->ValorInt();
        } else if (IgualesSinMayusculas(tipo, "FLOAT")) {
            dato.tipo = DATO_FLOAT;
            dato.real = valor->ValorFloat();
        } else if (IgualesSinMayusculas(tipo, "STR")) {
            dato.tipo = DATO_STR;
            char cadena[256] = {};
            valor->ValorCadena(cadena, sizeof(cadena));
            dato.texto = cadena;
        } else if (IgualesSinMayusculas(tipo, "BOOL")) {
            dato.tipo = DATO_BOOL;
            dato.entero = valor->ValorBool() ? 1 : 0;
        }
    }
}

void ParGlobal::Libera()
{
    radios.clear();
    datos.clear();
    cargado = false;
}

int32_t ParGlobal::BuscaDato(const char* nombre) const
{
    if (!nombre) return -1;
    for (size_t i = 0; i < datos.size(); ++i) {
        if (datos[i].tieneNombre && IgualesSinMayusculas(datos[i].nombre.c_str(), nombre)) return int32_t(i);
    }
    return -1;
}

const ParGlobal::Dato* ParGlobal::GetDato(int32_t indice) const
{
    return indice >= 0 && indice < GetNumDatos() ? &datos[size_t(indice)] : nullptr;
}

// Numbers of the other numeric kinds are converted; a text never reads as a number.
int32_t ParGlobal::GetDatoInt(int32_t indice, int32_t porDefecto) const
{
    const Dato* d = GetDato(indice);
    if (!d) return porDefecto;
    switch (d->tipo) {
    case DATO_INT:
    case DATO_BOOL: return d->entero;
    case DATO_FLOAT: return int32_t(d->real);
    default: return porDefecto;
    }
}

float ParGlobal::GetDatoFloat(int32_t indice, float porDefecto) const
{
    const Dato* d = GetDato(indice);
    if (!d) return porDefecto;
    switch (d->tipo) {
    case DATO_FLOAT: return d->real;
    case DATO_INT:
    case DATO_BOOL: return float(d->entero);
    default: return porDefecto;
    }
}

bool ParGlobal::GetDatoBool(int32_t indice, bool porDefecto) const
{
    const Dato* d = GetDato(indice);
    if (!d) return porDefecto;
    switch (d->tipo) {
    case DATO_INT:
    case DATO_BOOL: return d->entero != 0;
    case DATO_FLOAT: return d->real != 0.0f;
    default: return porDefecto;
    }
}

const char* ParGlobal::GetDatoStr(int32_t indice, const char* porDefecto) const
{
    const Dato* d = GetDato(indice);
    return d && d->tipo == DATO_STR ? d->texto.c_str() : porDefecto;
}
