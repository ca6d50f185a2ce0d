#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"

#include <charconv>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

const char* const PREFIJO_SIN_NOMBRE = "13noUSAResteNOMBRE13";

namespace {

constexpr int32_t EVENTO_CREADO = 125;
constexpr int32_t TAM_NOMBRE_TEXTO = 32;

const char* const POS_ORIGEN = "PosMundo [ .XYZ ( 0 0 0 ) .ESC EXTERIOR ]";

// How a made item enters the world.
enum Visibilidad { MOSTRAR_ANTES, MOSTRAR_DESPUES, SIN_TOCAR, SEGUN_ARGUMENTO };

struct Alta {
    Visibilidad visibilidad;
    uint16_t listas;
    bool evento;  // weapons, magazines and mines are told they were made
    uint8_t visible = 1;  // for SEGUN_ARGUMENTO
};

TablaMacros* MacrosMision() { return GetConsultasMision() != nullptr ? GetConsultasMision()->GetMacros() : nullptr; }

// Reads the text into a new bicho and puts it into the world; null on any failure.
Bicho* CreaDeTexto(const char* texto, const Alta& alta)
{
    if (!HayMundoEnCurso() || g_GestorFicherosDatos == nullptr) return nullptr;
    FicheroDatos* fichero = g_GestorFicherosDatos->CargaDeTexto(texto, MacrosMision());
    if (fichero == nullptr) return nullptr;
    Bicho* bicho = new (std::nothrow) Bicho;
    if (bicho == nullptr || bicho->Lee(fichero->GetRaiz()) != 0) {
        std::fprintf(stderr, "Items: the item made from \"%s\" does not load\n", texto);
        delete bicho;
        g_GestorFicherosDatos->LiberaFichero(fichero);
        return nullptr;
    }
    bicho->PreparaEnMundo();
    if (alta.visibilidad == MOSTRAR_ANTES) bicho->SetVisible(1);
    if (alta.visibilidad == SEGUN_ARGUMENTO) bicho->SetVisible(alta.visible);
    if (!AnadeBichoMundoEnCurso(bicho)) {
        delete bicho;
        g_GestorFicherosDatos->LiberaFichero(fichero);
        return nullptr;
    }
    AnadeBichoListasMundoEnCurso(bicho, alta.listas);
    if (alta.visibilidad == MOSTRAR_DESPUES) bicho->SetVisible(1);
    g_GestorFicherosDatos->LiberaFichero(fichero);
    return bicho;
}

// The text of a maker: the macro, its token and what follows the token.
Bicho* CreaConToken(const char* prefijo, const char* macro, const char* resto, const Alta& alta)
{
    if (!IsNombreParaTextoMacro(macro)) return nullptr;
    char token[TAM_NOMBRE_TOKEN];
    if (GeneraNombreMundo(token, prefijo) != 0) return nullptr;
    char texto[TAM_TEXTO_MACRO_OBJETO];
    const int n = std::snprintf(texto, sizeof texto, " MACRO %s  Token %s  %s  ENDMACRO ", macro, token, resto);
    if (n < 0 || n >= static_cast<int>(sizeof texto)) return nullptr;
    Bicho* bicho = CreaDeTexto(texto, alta);
    if (bicho != nullptr && alta.evento) bicho->RecibeEvento(EVENTO_CREADO, nullptr);
    return bicho;
}

// A number with six decimals, whatever the program's locale.
bool Decimal(float valor, char* buffer, size_t tamano)
{
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + tamano - 1, static_cast<double>(valor), std::chars_format::fixed, 6);
    if (r.ec != std::errc()) return false;
    *r.ptr = '\0';
    return true;
}

}  // namespace

bool IsNombreParaTextoMacro(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return false;
    size_t n = 0;
    for (const char* c = nombre; *c != '\0'; ++c, ++n) {
        const unsigned char u = static_cast<unsigned char>(*c);
        if (n >= TAM_NOMBRE_TEXTO - 1 || u <= ' ' || u == 0x7F || std::strchr("()[].\"#$/", u) != nullptr) return false;
    }
    return true;
}

Bicho* CreaBotiquinMacro()
{
    return CreaConToken("13NIUQITOB13", "BOTIQUIN", "PosMundo [ .XYZ ( 0 0 0 ) .ESC EXTERIOR ]  CantDeDosis 1",
                        {MOSTRAR_ANTES, LISTA_SELE | LISTA_EJEC | LISTA_FLAS, false});
}

Bicho* CreaLataComidaMacro()
{
    return CreaConToken("13ADIMOCATAL13", "LATACOMIDA", POS_ORIGEN,
                        {MOSTRAR_ANTES, LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS, false});
}

Bicho* CreaDocumentoMacro(const char* macro)
{
    return CreaConToken("13ZTIDLOCCOD13", macro, POS_ORIGEN,
                        {MOSTRAR_ANTES, LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS, false});
}

Bicho* CreaAmpollaVenenoMacro()
{
    return CreaConToken("13ALLOPMA13", "AMPOLLAVENENO", POS_ORIGEN, {MOSTRAR_ANTES, LISTA_SELE | LISTA_FLAS, false});
}

Bicho* CreaEscalaSabanaMacro()
{
    return CreaConToken("13ANABASALACSE13", "ESCALASABANA", POS_ORIGEN,
                        {MOSTRAR_ANTES, LISTA_SELE | LISTA_FLAS, false});
}

namespace {

Bicho* CreaLanzable(const char* prefijo, const char* macro, uint8_t visible)
{
    return CreaConToken(prefijo, macro, POS_ORIGEN,
                        {SEGUN_ARGUMENTO, LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS, false, visible});
}

}  // namespace

Bicho* CreaGranadaMacro(uint8_t visible) { return CreaLanzable("13ADANARG13", "GRANADA", visible); }
// Gas and smoke bombs share one prefix, and so one counter.
Bicho* CreaBombaGasMacro(uint8_t visible) { return CreaLanzable("13SAGABMOB13", "BOMBAGAS", visible); }
Bicho* CreaBombaHumoMacro(uint8_t visible) { return CreaLanzable("13SAGABMOB13", "BOMBAHUMO", visible); }
Bicho* CreaMolotovMacro(uint8_t visible) { return CreaLanzable("13VOTOLOM13", "MOLOTOV", visible); }

Bicho* CreaMinaMacroEnPosicion(float x, float y, float z, PoligonoMapa* sector, uint8_t contraCarro)
{
    const char* escena = sector != nullptr ? GetNombreEscenarioDePoligonoMundo(sector) : nullptr;
    if (!IsNombreParaTextoMacro(escena)) return nullptr;
    char cx[48], cy[48], cz[48];
    if (!Decimal(x, cx, sizeof cx) || !Decimal(y, cy, sizeof cy) || !Decimal(z, cz, sizeof cz)) return nullptr;
    char resto[256];
    std::snprintf(resto, sizeof resto, "PosMundo [ .XYZ ( %s %s %s ) .ESC %s ]", cx, cy, cz, escena);
    return CreaConToken("13ANIM13", contraCarro ? "MINACONTRACARRO" : "MINA", resto,
                        {MOSTRAR_DESPUES, LISTA_SELE | LISTA_VISI | LISTA_CHOC, true});
}

const char* GetMacroArma(int32_t tipoArma, uint8_t japones)
{
    static const char* const NOMBRES[][2] = {
        {"", ""},
        {"PISTOLAALEMANA", "PISTOLAJAPO"},
        {"RIFLEFRANCOAL", "RIFLEFRANCOJA"},
        {"RIFLEALEMAN", "RIFLEJAPO"},
        {"METRALLETAALEMANA", ""},
        {"ARPONALEMAN", ""},
        {"", ""},
        {"BAZOOKA", ""},
    };
    if (tipoArma < 0 || tipoArma >= static_cast<int32_t>(std::size(NOMBRES))) return "";
    return NOMBRES[tipoArma][japones ? 1 : 0];
}

const char* GetMacroCargador(int32_t tipoCargador)
{
    static const char* const NOMBRES[] = {
        "", "CARGADORPISTOLA", "CARGADORRIFLE", "CARGADORRIFLECORTO", "CARGADORZETA", "CARGADORARPON",
        "", "CARGADORBAZOOKA"};
    if (tipoCargador < 0 || tipoCargador >= static_cast<int32_t>(std::size(NOMBRES))) return "";
    return NOMBRES[tipoCargador];
}

Bicho* CreaArmaMacro(int32_t tipoArma, uint8_t japones)
{
    Bicho* arma = CreaConToken("13AMRA13", GetMacroArma(tipoArma, japones), POS_ORIGEN,
                               {MOSTRAR_DESPUES, LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS, false});
    if (arma == nullptr) return nullptr;
    SetPalabraObjeto(arma, 0, 1);
    SetPalabraObjeto(arma, 1, 0);
    arma->RecibeEvento(EVENTO_CREADO, nullptr);
    return arma;
}

Bicho* CreaCargadorMacro(int32_t tipoCargador, int32_t balas, int32_t unidades, uint8_t sinNombre)
{
    Bicho* cargador = CreaConToken(sinNombre ? PREFIJO_SIN_NOMBRE : "13RODAGRAC13", GetMacroCargador(tipoCargador),
                                   POS_ORIGEN, {MOSTRAR_DESPUES, LISTA_SELE | LISTA_EJEC | LISTA_FLAS, false});
    if (cargador == nullptr) return nullptr;
    if (balas != 0) SetPalabraObjeto(cargador, 0, balas);
    if (unidades != 0) SetPalabraObjeto(cargador, 1, unidades);
    cargador->RecibeEvento(EVENTO_CREADO, nullptr);
    return cargador;
}

Bicho* CreaTabacoMacro()
{
    return CreaConToken("13OCABAT13", "TABACO", "NumCigarros 20  PosMundo [ .XYZ ( 0 0 0 ) .ESC EXTERIOR ]",
                        {SIN_TOCAR, LISTA_SELE | LISTA_VISI | LISTA_EJEC | LISTA_FLAS, false});
}

Bicho* CreaUniformeMacro(int32_t clave)
{
    if (clave == UNIFORME_NINGUNO) return nullptr;
    const char* nombre = TablaUniformes::GetNombre(clave);
    if (nombre == nullptr) return nullptr;
    return CreaConToken("13EJART13", nombre, POS_ORIGEN, {SIN_TOCAR, LISTA_SELE | LISTA_VISI, false});
}

Bicho* CreaTrapoMacro(int32_t rango, uint8_t sinNombre)
{
    if (rango == 0) return nullptr;
    const char* nombreRango = rango >= 1 && rango <= 3 ? GetNombreRango(rango) : "RANGO_NINGUNO";
    char resto[128];
    std::snprintf(resto, sizeof resto, "Rango %s  %s", nombreRango, POS_ORIGEN);
    return CreaConToken(sinNombre ? PREFIJO_SIN_NOMBRE : "13OPART13", "TRAPO", resto,
                        {SIN_TOCAR, LISTA_SELE | LISTA_VISI | LISTA_EJEC, false});
}

bool FormateaObjetoPersonaje(char* texto, size_t tamano, const char* macro, const char* prefijo, const char* nombre,
                             const Vector3D& posicion, const char* escena)
{
    if (texto == nullptr || tamano == 0) return false;
    texto[0] = '\0';
    if (prefijo == nullptr || nombre == nullptr || !IsNombreParaTextoMacro(macro) || !IsNombreParaTextoMacro(escena))
        return false;
    char token[TAM_NOMBRE_TOKEN];
    const int t = std::snprintf(token, sizeof token, "%s%s", prefijo, nombre);
    if (t < 0 || t >= static_cast<int>(sizeof token) || !IsNombreParaTextoMacro(token)) return false;
    char cx[48], cy[48], cz[48];
    if (!Decimal(posicion.x, cx, sizeof cx) || !Decimal(posicion.y, cy, sizeof cy) ||
        !Decimal(posicion.z, cz, sizeof cz))
        return false;
    const int n = std::snprintf(texto, tamano, " MACRO %s  Token %s  PosMundo [ .XYZ ( %s %s %s ) .ESC %s ]  ENDMACRO ",
                                macro, token, cx, cy, cz, escena);
    if (n < 0 || static_cast<size_t>(n) >= tamano) {
        texto[0] = '\0';
        return false;
    }
    return true;
}

Bicho* CreaObjetoPersonajeMacro(const char* macro, const char* prefijo, const char* nombre, const Vector3D& posicion,
                                const char* escena, uint16_t listas)
{
    char texto[TAM_TEXTO_MACRO_OBJETO];
    if (!FormateaObjetoPersonaje(texto, sizeof texto, macro, prefijo, nombre, posicion, escena)) {
        std::fprintf(stderr, "Items: no item \"%s\" for \"%s%s\": a name does not fit the macro text\n",
                     macro != nullptr ? macro : "", prefijo != nullptr ? prefijo : "", nombre != nullptr ? nombre : "");
        return nullptr;
    }
    return CreaDeTexto(texto, {SIN_TOCAR, listas, false});
}
