// Items made while a mission runs, and the splitting of item stacks.
//
// Every item is made the way a mission file makes one: a short text invoking one of the data's
// item macros ("MACRO BOTIQUIN Token ... ENDMACRO") is read with the running mission's macro set,
// a new bicho reads the result and enters the world in the maker's lists. Each item gets a name
// of its own from the world's token generator, the unnamed magazines and rags included.
//
// Names that go into the text (a macro name, a scene name) are refused when they are empty, too
// long or hold a character that would end or change a word of the data format (blanks and control
// characters, brackets, quotes, '#', '.', '/', '$'), so that a name can never change what the text
// says. Numbers are written in the
// C locale. Every maker answers null when the item cannot be made: no world, no generator, no
// macro set, a macro that does not read, a bicho that does not load.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;

constexpr int32_t TAM_TEXTO_MACRO_OBJETO = 2048;
// The prefix of the magazines and rags made without a name of their own.
extern const char* const PREFIJO_SIN_NOMBRE;

// ---- Makers ----
Bicho* CreaBotiquinMacro();
Bicho* CreaLataComidaMacro();
Bicho* CreaDocumentoMacro(const char* macro);
Bicho* CreaAmpollaVenenoMacro();
Bicho* CreaEscalaSabanaMacro();
Bicho* CreaGranadaMacro(uint8_t visible);
Bicho* CreaBombaGasMacro(uint8_t visible);
Bicho* CreaBombaHumoMacro(uint8_t visible);
Bicho* CreaMolotovMacro(uint8_t visible);
// At the point, in the scene that holds the floor polygon.
Bicho* CreaMinaMacroEnPosicion(float x, float y, float z, PoligonoMapa* sector, uint8_t contraCarro);
Bicho* CreaArmaMacro(int32_t tipoArma, uint8_t japones);
// Cartridges and units replace the macro's own when not 0.
Bicho* CreaCargadorMacro(int32_t tipoCargador, int32_t balas, int32_t unidades, uint8_t sinNombre);
Bicho* CreaTabacoMacro();
// Null for key 38 (no uniform) or a key without a uniform.
Bicho* CreaUniformeMacro(int32_t clave);
// Null for rank 0.
Bicho* CreaTrapoMacro(int32_t rango, uint8_t sinNombre);
// An item a character is given (a soldier's uniform, its weapons): the macro named with the
// token `prefijo` + `nombre` at the character's place in the named scene, entering the world in
// the given lists (`ListasMundoEnCurso.h`); the item is not shown. A token longer than 31
// characters is refused, not cut.
Bicho* CreaObjetoPersonajeMacro(const char* macro, const char* prefijo, const char* nombre, const Vector3D& posicion,
                                const char* escena, uint16_t listas);
// The text that maker reads: " MACRO m  Token pn  PosMundo [ .XYZ ( x y z ) .ESC e ]  ENDMACRO "
// with the coordinates in six decimals whatever the program's locale; false (an empty text) when
// a name may not go into the text or the token or the text would not fit.
bool FormateaObjetoPersonaje(char* texto, size_t tamano, const char* macro, const char* prefijo, const char* nombre,
                             const Vector3D& posicion, const char* escena);

// The macro names of the weapon and magazine makers; "" for a type without one.
const char* GetMacroArma(int32_t tipoArma, uint8_t japones);
const char* GetMacroCargador(int32_t tipoCargador);
// Whether a name may go into a macro text as one word.
bool IsNombreParaTextoMacro(const char* nombre);

// ---- Splitters: each takes a stack and answers the new item, or null when it does not split ----
Bicho* SeparaCargadorDeArma(Bicho* arma);
Bicho* SeparaCargador(Bicho* cargador);
Bicho* SeparaBotiquin(Bicho* botiquin);
Bicho* SeparaLataComida(Bicho* lata);
Bicho* SeparaMina(Bicho* mina);
Bicho* SeparaAmpolla(Bicho* ampolla);
Bicho* SeparaEscalaSabana(Bicho* escala);
Bicho* SeparaGranada(Bicho* granada);
Bicho* SeparaBombaGas(Bicho* bomba);
Bicho* SeparaMolotov(Bicho* molotov);
Bicho* SeparaBombaHumo(Bicho* bomba);
Bicho* SeparaArma(Bicho* arma);
Bicho* SeparaTabaco(Bicho* tabaco);
Bicho* SeparaUniforme(Bicho* uniforme);
Bicho* SeparaTrapoDeUniforme(Bicho* uniforme);
