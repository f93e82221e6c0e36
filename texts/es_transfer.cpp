// Spanish wordings of the settings files, file sending and firmware installation.
#include "texts/Sections.h"

namespace texts {

// Each row pairs an English text with its Spanish wording, and the first field names the context
// it belongs to. A caller that names a context, as app_.T("Done", "SendCutFiles") does, can get a
// different wording for the same English text: "Done" becomes "Finalizar" in the send window and
// "Finalizado" in the firmware window. The SvFile and SettingsFile rows repeat the English
// unchanged, so the save window and the reader's boxes show English, while the empty-context "Open
// Settings File" and "File Name:" rows are translated. Leading and trailing blanks are kept in
// both languages because callers join these texts directly to paths and numbers.
static const Entry kTransferTexts[] = {
    // Settings files: the save window and the reader's boxes.
    {"", "Save Settings As", "Guardar los parámetros como"},
    {"", "List Files of Type:", "Mostrar Archivos Tipo:"},
    {"", "Settings Files (*.tkh)", "Archivos Tipo(*.tkh)"},
    {"", "Directories:", "Directorios:"},
    {"", "Drives:", "Unidad:"},
    {"", "Could not write ", "No se pudo escribir "},
    {"", "Put a floppy disk in the drive.", "Coloque un disco en la unidad."},
    {"", "Unanticipated error number", "Número de error no anticipado"},
    {"", " occurred: ", " ocurrio: "},
    {"SettingsFile", "Unknown Parameter", "Parámetros desconocidos"},
    {"", "Ignored unknown parameter in file.", "Se ignoro parámetro desconocido en el archivo."},
    // Their other texts are the same in both editions.
    {"SvFile", "File Name:", "File Name:"},
    {"SvFile", "OK", "OK"},
    {"SvFile", "NO FILE NAME", "NO FILE NAME"},
    {"SvFile", "File Name is too long: ", "File Name is too long: "},
    {"SettingsFile", "Bad Settings File", "Bad Settings File"},
    {"SettingsFile", "Open Settings File", "Open Settings File"},

    // File sending.
    {"", "Send File", "Enviar Archivo"},
    {"", "Currently Sending", "Enviando..."},
    {"SendCutFiles", "Done", "Finalizar"},
    {"", "Abort", "Cancelar"},
    {"", "Error transmitting file", "Error al transmitir archivo"},
    {"", "Move to Top", "Mover al Principio"},
    {"", "Move to Bottom", "Mover al Final"},
    {"", "Delete", "Borrar"},
    {"", "Add More Files", "Agregar Más Archivos"},

    // The older file windows.
    {"", "Open Settings File", "Abrir Archivo de Parámetros"},
    {"", "File Name:", "Nombre del Archivo:"},
    {"", "Send Plot File", "Enviar Archivo de Trazado"},
    {"", "Send Cut File", "Enviar Archivo de Corte"},
    {"", "Files:", "Archivos:"},
    {"", "Folder:", "Carpeta:"},
    {"", "Progress Bar", "Barra de Progreso"},
    {"", "Sending File", "Enviando Archivo"},
    {"", " does not exist", " no existe"},
    {"", "File Sent. ", "Archivo Enviado. "},
    {"", "Aborted. ", "Cancelado. "},

    // Firmware installation.
    {"", "Quorvane Firmware Version Installation", "Instalación de Archivo de Actualización Quorvane"},
    {"", "Percent Done", "Porcentaje Enviado"},
    {"", "Begin Version Install", "Iniciar Instalación de Actualización"},
    {"Flash", "Done", "Finalizado"},
    {"", "Click button to install new firmware",
     "Haga un clic en el botón para iniciar la instalación"},
    {"", "Opened ", "Abierto "},
    {"", "Select Binary Source File", "Seleccionar Archivo Binario"},
    {"", "Firmware Files (*.bin)", "Archivos de Actualización (*.bin)"},
    {"", "File isn't a binary (.bin) flash file. ",
     "Archivo no es un archivo binario (.bin) de actualización. "},
    {"", "Installation Complete ", "La Instalación ha Finalizado"},
    {"", "Installation NOT finished, restart machine. ",
     "La instalación NO ha finalizado, reinicialice el sistema"},
    {"", "Couldn't confirm flash file. ", "No se pudo confirmar archivo de actualización. "},
    {"", "Couldn't open the flash file.", "No se pudo abrir el archivo de actualización."},
    {"", "File too small to be an Quorvane flash file. ",
     "Archivo demasiado pequeño para ser un archivo Quorvane de actualización. "},
    {"", "File doesn't appear to be an Quorvane flash file. ",
     "Archivo no es un archivo de actualización Quorvane. "},
    {"", "Opened flash file", "Archivo de actualización abierto"},
    {"", "First Data Transfer Failed - Check Signcutter",
     "Fallo en la transmisión de datos - Revise el sistema"},
    {"", "Data Transfer Failed", "Transmisión de datos ha fallado"},
    {"", "Data Transfer Completed", "Transmisión de datos se ha completado"},
    {"", "Starting Data transfer to address", "Inicio de transferencia de datos"},
    {"", "Sending", "Enviando"},
    {"", " bytes to address", " bytes a direccion"},
    {"", "Code being updated, place signcutter back on line when red light on.",
     "El código se esta actualizando. Coloque el sistema de nuevo en línea cuando se encienda la "
     "luz roja."},
    {"", "Data Received             ", "Información recibida             "},
    {"", "FLASH UPDATE ERROR", "ERROR EN LA ACTUALIZACION DEL SISTEMA"},
    {"", "Waiting for Response", "Esperando por señal del sistema"},
};

// The span views the static array itself, so it stays valid for the whole run and no rows are
// copied. Callers see every row in the order written above, including the rows whose English text
// appears more than once with different contexts.
std::span<const Entry> TransferTexts() { return kTransferTexts; }

}  // namespace texts
